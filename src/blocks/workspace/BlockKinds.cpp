/*
 * Builds the block kinds from their records and holds the value rules that are too long for the
 * header. Typed text is parsed here and dropped if it is no whole number; accepted values go
 * through a setter, which writes to the record.
 */
#include "blocks/workspace/BlockKinds.h"

namespace vorn {

BlockRect StartBlockUI::GetRectRang() const
{
    const BlockRect own = Rect();
    // With y pointing up, subtracting lowers the edge: a bottom at 0 over children 300 high gives
    // -340.
    return {own.left + 40, own.top, own.right + 160, own.bottom - ChildrenHeight() - 40};
}

ActionBlockUI::ActionBlockUI(const ActionBlockModel& record)
    : VisualViewBase(BlockType::ActionBlock, "ActionBlockUI", record), m_model(record)
{
}

ActionBlockChildUI::ActionBlockChildUI(const ActionBlockChildModel& record)
    : VisualViewBase(BlockType::ActionBlockChild, "ActionBlockChildUI", record), m_model(record)
{
    // A joint other than the bag drops what its record holds here, yet still gets data of full
    // length.
    SetBagData(IsBag() ? record.bagData : Bytes());
}

ActionBlockChildUI::ActionBlockChildUI(RobotJointType joint) : ActionBlockChildUI()
{
    m_model.jointNum = joint;
}

void ActionBlockChildUI::SetBagData(Bytes data)
{
    data.resize(AccessoryByteCount);
    if (data != m_model.bagData) {
        m_model.bagData = std::move(data);
        emit valuesChanged();
    }
}

void ActionBlockChildUI::MoveInputEditorEnd(const QString& text)
{
    bool isNumber = false;
    if (const int angle = text.toInt(&isNumber); isNumber)
        SetAngle(angle);
}

LoopBlockUI::LoopBlockUI(const LoopBlockModel& record)
    : VisualViewBase(BlockType::LoopBlock, "LoopBlockUI", record), m_model(record)
{
}

void LoopBlockUI::LoopTimesInputEdiorEnd(const QString& text)
{
    bool isNumber = false;
    if (const int times = text.toInt(&isNumber); isNumber)
        SetLoopValue(std::max(times, LoopRange.Min));
}

SingleCommandUI::SingleCommandUI(const SingleCommandModel& record)
    : VisualViewBase(BlockType::SingleCommand, "SingleCommandUI", record), m_model(record)
{
}

SingleCommandUI::SingleCommandUI(SingleCommandType command, bool useTime) : SingleCommandUI()
{
    m_model.CommandType = command;
    m_model.UseTime = useTime;
}

void SingleCommandUI::SetDuration(int seconds)
{
    // With the present range, 1 becomes 3 and 25 becomes 10.
    Show(m_model.Duration, std::clamp(seconds, DurationRange.Min, DurationRange.Max));
}

void SingleCommandUI::ToggleThresholdPlane()
{
    m_isThresholdOpen = !m_isThresholdOpen;
    // The slider can show only a duration within its range, and raises any other to it.
    if (m_isThresholdOpen)
        SetDuration(Duration().toInt());
    // Comes after the clamp, so that a listener that shows the panel reads a duration in range; a
    // text that is no number counts as 0 and has become 3.
    emit thresholdOpenChanged();
}

void SingleCommandUI::SetLook(Look look)
{
    VisualViewBase::SetLook(look);
    // Reached only while the panel is open, so the toggle can't open it.
    if (look == Look::Normal && m_isThresholdOpen)
        ToggleThresholdPlane();
}

DanceBlockUI::DanceBlockUI(const DanceBlockModel& record)
    : VisualViewBase(BlockType::DanceBlock, "DanceBlockUI", record), m_model(record)
{
}

} // namespace vorn
