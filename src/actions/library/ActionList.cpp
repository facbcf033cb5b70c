/*
 * Keeps one row per action name, merging the actions stored on the robot with the local programs,
 * and lets one row play at a time. Views see the rows through a filter that asks each row whether
 * it is shown. The playing row is remembered in _playActionItem: it is set when a play is
 * requested, moved on by progress reports, and freed on completion, failure, disconnection or
 * clearing. While it is set, new plays and entering edit mode are refused.
 */
#include "actions/library/ActionList.h"

#include "app/FileDicConfig.h"
#include "app/ui/TipManager.h"
#include "engine/Log.h"
#include "link/ActonsController.h"

#include <QSortFilterProxyModel>

namespace vorn {

class ActionList::Filter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::invalidateFilter;
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int row, const QModelIndex&) const override
    {
        return sourceModel()->index(row, 0).data(Qt::UserRole).value<MyActionItem*>()->IsShown();
    }
};

ActionList::ActionList(QObject* parent, Setup setup)
    : Behaviour(parent), m_setup(std::move(setup)), m_filter(new Filter(this))
{
    m_filter->setSourceModel(m_rows);

    BLEController& link = BLEController::Instance();
    Listen(link.ActionProgress, &ActionList::OnActionProgress);
    Listen(link.DisConnectEvent, &ActionList::FreePlayingRow);
    // Only the loss of a connection matters here, as it means that no more progress will come for
    // the row.
    Listen(link.ConnectedDevChangeEvent, [this](const QString&, const QString&, bool connected) {
        if (!connected)
            FreePlayingRow();
    });
}

void ActionList::Fill()
{
    // Robot actions come first, so a local program with the same name takes over the row that the
    // robot's action made.
    ChangeRobotActionDatas(BLEController::Instance().GetActionNameDic());
    AddLocalActions();
}

void ActionList::Clear()
{
    // The playing row is reset while the list still holds it.
    FreePlayingRow();
    SetInEditor(false);
    // The exchange empties the dictionary before the loop, so no name leads to a row that is being
    // retired.
    for (MyActionItem* row : std::exchange(_myactionItemDic, {}))
        row->SetActive(false);
    m_rows->Clear();
}

void ActionList::ChangeRobotActionDatas(const ActionNameDic& names)
{
    for (const auto& [folder, list] : names) {
        for (const QString& name : list)
            UpdateActionDic({.name = name, .mode = static_cast<int>(folder), .type = RobotActionModel::StoredOnRobot});
    }
}

void ActionList::AddLocalActions()
{
    for (const ProgramKind kind : {ProgramKind::Block, ProgramKind::Manual}) {
        for (const auto& [key, info] : FileDicConfig::Instance().GetFileDicWithActionType(kind))
            UpdateActionDic(
                {.name = key, .mode = static_cast<int>(info.Type()), .isBlock = kind == ProgramKind::Block});
    }
}

void ActionList::UpdateActionDic(const RobotActionModel& record)
{
    MyActionItem* existing = Row(record.name);
    MyActionItem* row = existing ? existing : new MyActionItem;
    row->Init(record, std::bind_front(&ActionList::PlayRobotActionData, this), m_setup.deleteAction);
    // A row added or renewed during editing has to take on the list's current edit state.
    row->OnEdit(InEditor());
    // Only a new row is entered and appended. An existing one keeps its place, and a second append
    // would show it twice.
    if (!existing) {
        _myactionItemDic.insert(record.name, row);
        m_rows->Append(row);
    }
}

void ActionList::Remove(const QString& name)
{
    m_rows->Remove(_myactionItemDic.take(name));
}

QObject* ActionList::ShownRows() const
{
    return m_filter;
}

void ActionList::SetSelectSign(int filter)
{
    for (MyActionItem* row : std::as_const(_myactionItemDic))
        row->CheckSign(filter);
    // The rows' own flags have changed but the source model hasn't, so the filter must be told to
    // ask again.
    m_filter->invalidateFilter();
}

void ActionList::OnEditor()
{
    // Only entering edit mode is refused during a play; leaving it stays possible.
    if (!InEditor() && RefusesWhilePlaying())
        return;
    SetInEditor(!InEditor());
    for (MyActionItem* row : std::as_const(_myactionItemDic))
        row->OnEdit(InEditor());
}

void ActionList::PlayRobotActionData(const QString& name, ActionType type, const RobotActionModel& record)
{
    if (RefusesWhilePlaying())
        return;
    // Set before the player is called, so that an outcome delivered at once already finds its row.
    _playActionItem = Row(name);
    // The list outlives its rows, so it is there for as long as the row is.
    ActonsController::Instance().PlayRobotAction(name, type, record, [this, row = _playActionItem](Outcome outcome) {
        // An outcome for a row that has since been freed or replaced must not disturb the one
        // playing now.
        if (!row || row != _playActionItem)
            return;
        if (outcome == Outcome::Done) {
            // Done doesn't free the row: it starts at 0 and stays the playing one until progress
            // reaches 100.
            row->SetVal(0);
            return;
        }
        FreePlayingRow();
        // The player of local programs reports its own failures.
        if (!row->IsLocal())
            TipManager::Instance().ShowFailure(outcome);
    });
}

bool ActionList::RefusesWhilePlaying() const
{
    if (!IsPlaying())
        return false;
    Log::Info("非空");
    // Without a text key the refusal is silent.
    if (!m_setup.busyTextKey.isEmpty())
        Toast(m_setup.busyTextKey);
    return true;
}

void ActionList::FreePlayingRow()
{
    // 100 is the value of a row at rest, the same figure at which OnActionProgress ends a play.
    if (_playActionItem)
        _playActionItem->SetVal(100);
    _playActionItem = nullptr;
}

void ActionList::OnActionProgress(int percent)
{
    // A report of 40 moves the playing row to 40, and one of 100 or more frees it. Reports without
    // a playing row change nothing.
    if (percent >= 100)
        FreePlayingRow();
    else if (_playActionItem)
        _playActionItem->SetVal(percent);
}

} // namespace vorn
