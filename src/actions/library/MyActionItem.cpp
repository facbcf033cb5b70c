/*
 * Turns an action record into a displayed row and tells a tap on it from a long press. The pointer
 * methods and the per-frame Update share isTriggerEvent: while it is false a press is pending, and
 * whichever of them sets it first decides what the press becomes.
 */
#include "actions/library/MyActionItem.h"

#include "actions/library/ActionPartData.h"
#include "app/FileDicConfig.h"
#include "app/ui/TipManager.h"
#include "engine/Clock.h"
#include "engine/Log.h"

#include <QLineF>

namespace vorn {
namespace {

constexpr double LongPressSeconds = 1;
constexpr double TapSlopPixels = 10;

} // namespace

void MyActionItem::Init(const RobotActionModel& record, PlayHandler btnEvent, DeleteHandler deleteAction)
{
    _actionModel = record;
    SetIsLocal(record.type == RobotActionModel::LocalProgram);
    SetIsBlock(record.isBlock);
    const ProgramKind kind = record.isBlock ? ProgramKind::Block : ProgramKind::Manual;
    // A local program's title is looked up from its stored name, and is empty if the lookup fails.
    // A robot action shows its name as it is.
    SetName(IsLocal() ? FileDicConfig::Instance().GetActionName(kind, record.name).value_or(QString()) : record.name);
    // Mode 0 counts as ground, while 2 and 3 stay as they are. A sign of 0 would pass every filter
    // in CheckSign.
    SetSign(record.mode == 0 ? 1 : record.mode);
    if (btnEvent)
        BtnEvent = std::move(btnEvent);
    DeleteAction = std::move(deleteAction);
    _partType = IsLocal() ? PartType::None : ActionPartData::PartsOf(record.name);
    SetParts(ActionPartData::IconNames(_partType));
}

void MyActionItem::ActionBtnEvent()
{
    const RobotActionModel& record = _actionModel;
    Log::Info(QString("播放动作 %1, ActionType: %2, _actiomode: [type: %3, name: %4, mode: %5, isblock: %6 ]")
                  .arg(Name(), QString::number(Sign()), QString::number(record.type), record.name,
                       QString::number(record.mode), QString(record.isBlock ? "True" : "False")));
    if (BtnEvent)
        BtnEvent(record.name, static_cast<ActionType>(Sign()), record);
}

void MyActionItem::OnDelete()
{
    Log::Info("删除动作" + Name());
    if (DeleteAction)
        DeleteAction(_actionModel);
}

void MyActionItem::OnPointerDown(QPointF position)
{
    // In edit mode the press starts as used up, so it neither plays the action nor opens the tip.
    isTriggerEvent = Editing();
    downTime = Clock::Now();
    pointPos = position;
}

void MyActionItem::OnPointerMove(QPointF position)
{
    if (QLineF(pointPos, position).length() > TapSlopPixels)
        isTriggerEvent = true;
}

void MyActionItem::OnPointerUp()
{
    // The exchange also marks the press as used up, or Update would take the time after the
    // release for a long press.
    if (!std::exchange(isTriggerEvent, true))
        ActionBtnEvent();
}

void MyActionItem::Update()
{
    if (isTriggerEvent || Clock::Now() - downTime <= LongPressSeconds)
        return;
    // Set before the check for parts, so a long press on a row without accessories does not play
    // it on release either.
    isTriggerEvent = true;
    Log::Info("长按事件触发");
    if (_partType == PartType::None)
        return;
    // The row may be gone or inactive by the time the user confirms, hence the guarded pointer.
    TipManager::Instance().ShowActionPartTipPanel(_partType, [row = QPointer(this)] {
        if (row && row->IsActive())
            row->ActionBtnEvent();
    });
}

} // namespace vorn
