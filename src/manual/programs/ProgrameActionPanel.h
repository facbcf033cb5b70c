/*
 * Declares a panel that keeps a list of programs, one selected row and the callback for editing.
 * Init must run before the panel is used, since it sets the kind, the rows and the callback
 * together. The private actions all work on the selected row.
 */
#pragma once

#include "app/FileDicConfig.h"
#include "app/ui/BasePanel.h"
#include "app/ui/ObjectList.h"
#include "manual/programs/ProgramRow.h"

namespace vorn {

/// The saved programs of one kind, shown over their editor.
class ProgrameActionPanel : public vorn::BasePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel manager")
    Q_PROPERTY(vorn::ObjectList* rows MEMBER m_rows CONSTANT)
    /// Null only while the list is empty.
    VORN_PROPERTY_IN(vorn::ProgramRow*, currentAction, CurrentAction, currentAction, nullptr)
    VORN_PROPERTY(bool, listsBlocks, ListsBlocks, false)

public:
    using PageConnectType = ProgramKind;
    using EditCallBack = std::function<void(const QString& key)>;
    using BasePanel::BasePanel;

    void Init(EditCallBack onEdit, const FileDicConfig::Names& names, PageConnectType pageType);
    void OnEnter() override;
    void OnResume() override;
    void OnExit() override;

    Q_INVOKABLE void Select(vorn::ProgramRow* row);
    Q_INVOKABLE void OnBtnClick(const QString& name);

private:
    // Computed from the flag the page also reads, so the kind is recorded in one place only.
    PageConnectType PageType() const { return ListsBlocks() ? ProgramKind::Block : ProgramKind::Manual; }
    // Needs a selection: the current row is dereferenced unchecked.
    QString SelectedPath() const;
    void SetUpNavBar();
    void Clear();
    void SelectFirst();

    void Play();
    void Edit();
    void Rename(const QString& name);
    void Delete();
    void Upload();
    Routine UploadFile(QString name, Bytes data);

    ObjectList* m_rows = new ObjectList(this);
    // Replaced by each Init; Edit calls it without testing whether it is empty.
    EditCallBack editCallBack;
};

} // namespace vorn
