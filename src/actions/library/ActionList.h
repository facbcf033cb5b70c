#pragma once

#include "actions/library/MyActionItem.h"
#include "app/ui/ObjectList.h"
#include "link/BLEController.h"

#include <QPointer>

namespace vorn {

/// The robot's actions and the saved programs, of which one plays at a time. `ActionListView` draws it. Make it a
/// child of the screen that holds it; `Fill` it on entering and `Clear` it on leaving.
class ActionList : public vorn::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")
    /// A model of the rows that pass the filter.
    Q_PROPERTY(QObject* shownRows READ ShownRows CONSTANT)
    VORN_PROPERTY_IN(bool, inEditor, InEditor, inEditor, false)

public:
    /// How one screen's list differs from the other's.
    struct Setup {
        /// The toast that refuses a request while an action plays; none if empty.
        QString busyTextKey;
        MyActionItem::DeleteHandler deleteAction;
    };

    explicit ActionList(QObject* parent, Setup setup = {});

    void Fill();
    /// Also frees the playing row and ends the edit mode.
    void Clear();
    void ChangeRobotActionDatas(const ActionNameDic& names);
    void AddLocalActions();
    void UpdateActionDic(const RobotActionModel& record);
    void Remove(const QString& name);
    MyActionItem* Row(const QString& name) const { return _myactionItemDic.value(name); }
    QObject* ShownRows() const;

    /// 1 shows the ground rows, 2 the flight rows, 3 all.
    void SetSelectSign(int filter);
    void OnEditor();

    void PlayRobotActionData(const QString& name, ActionType type, const RobotActionModel& record);
    bool IsPlaying() const { return !_playActionItem.isNull(); }
    /// True, with a log line and the screen's toast, while an action plays.
    bool RefusesWhilePlaying() const;
    /// Hides the playing row's progress and lets the next action start.
    void FreePlayingRow();

private:
    class Filter;

    void OnActionProgress(int percent);

    Setup m_setup;
    ObjectList* m_rows = new ObjectList(this);
    Filter* m_filter;
    QHash<QString, MyActionItem*> _myactionItemDic;
    QPointer<MyActionItem> _playActionItem;
};

} // namespace vorn
