#pragma once

#include "app/ui/BasePanel.h"

namespace vorn {

/// What the name dialog and the ground-or-flight dialog share. Neither closes itself on OK: the caller does, unless
/// it refuses the answer.
class ProgramDialog : public vorn::BasePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel manager")
    VORN_PROPERTY(QString, title, Title, {})
    /// Empty for the usual label.
    VORN_PROPERTY(QString, confirmText, ConfirmText, {})

public:
    using BasePanel::BasePanel;

    void OnEnter() override;
    /// A label kept from an earlier use would stay in the old language.
    void SetLangText() override { SetConfirmText({}); }

    Q_INVOKABLE void HeadBtnClick(const QString& name);

protected:
    /// Without a confirm text the button keeps its label.
    void InitDialog(const QString& title, const QString& confirmText, std::function<void()> cancelCall);
    virtual void Confirm() = 0;

private:
    std::function<void()> CancelCall;
};

} // namespace vorn
