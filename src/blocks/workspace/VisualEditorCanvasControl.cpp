/*
 * Turns the presses, moves and releases of one finger into workspace edits. A press stores the
 * block or sample in m_held, DragTo hands each step to the workspace or to the held template, and
 * Release and Cancel both end in LetGo. While m_held is set, new presses, value buttons and
 * panning are ignored.
 */
#include "blocks/workspace/VisualEditorCanvasControl.h"

namespace vorn {

// m_workspace is declared ahead of the template pointers, so it is already built when their
// initialisers pass it on.
VisualEditorCanvasControl::VisualEditorCanvasControl(QObject* parent)
    : QObject(parent),
      CreatActionUI(TempBlockUI::Of<ActionBlockUI>("CreatActionUI", m_workspace, this)),
      CreatLoopUI(TempBlockUI::Of<LoopBlockUI>("CreatLoopUI", m_workspace, this)),
      CreatSingleCommandUI(TempBlockUI::Of<SingleCommandUI>("CreatSingleCommandUI", m_workspace, this,
                                                            SingleCommandType::RobotPose, false)),
      m_removals(m_workspace.BlockRemoved.Subscribe([this](const VisualViewBase& view) { Forget(view); }))
{
    // Slot -1 gives the accessory pack, so joint 0 lands at index 1 of the list.
    for (int slot = -1; slot < PosableJointCount; ++slot) {
        const RobotJointType joint = slot < 0 ? AccessoryPack : static_cast<RobotJointType>(slot);
        JointBlockTempList << TempBlockUI::Of<ActionBlockChildUI>("Creat" + JointKey(joint), m_workspace, this, joint);
    }
}

bool VisualEditorCanvasControl::PressBlock(VisualViewBase& view, QPointF point)
{
    if (m_held)
        return false;
    m_held = &view;
    m_finger = point;
    m_workspace.HandleDown(view);
    OnPointerDownAction.Raise(view);
    return true;
}

bool VisualEditorCanvasControl::PressTemplate(TempBlockUI* source, QPointF point)
{
    if (m_held || !source->CreatEnabled())
        return false;
    m_held = source->Sample();
    m_finger = point;
    SetHeldTemplate(source);
    OnPointerDownAction.Raise(*m_held);
    return true;
}

void VisualEditorCanvasControl::DragTo(QPointF point)
{
    if (!m_held || !m_held->CanBeDragged())
        return;
    VisualViewBase& view = *m_held;
    if (!std::exchange(m_isDragging, true))
        OnBeginDragAction.Raise(view);
    // Both points go through ToWorkspace, so the pan cancels out and only y is turned: a finger
    // moving from (100, 100) to (110, 130) shifts the block by (10, -30).
    const QPointF previous = std::exchange(m_finger, point);
    if (TempBlockUI* source = HeldTemplate())
        source->OnDrag(ToWorkspace(point), InCreatBox(point));
    else
        m_workspace.OnDrag(view, ToWorkspace(previous), ToWorkspace(point));
    // After the step, so that the trash lights up exactly when letting go would delete.
    OnDragAction.Raise(view, point);
}

void VisualEditorCanvasControl::Release()
{
    if (!m_held)
        return;
    if (!HeldTemplate())
        m_workspace.HandleUp(*m_held);
    else if (VisualViewBase* block = HeldTemplate()->HandleUp())
        BlockCreated.Raise(*block);
    LetGo(m_finger);
}

void VisualEditorCanvasControl::Cancel()
{
    if (!m_held)
        return;
    // A sample goes back to its palette, but a workspace block stays where the drag has brought it
    // and is only laid out.
    if (HeldTemplate())
        HeldTemplate()->ReturnToPalette();
    else
        m_workspace.HandleUp(*m_held);
    LetGo(std::nullopt);
}

void VisualEditorCanvasControl::LetGo(std::optional<QPointF> point)
{
    // The state is cleared before the events are raised, so a drag-end handler that deletes the
    // block comes back through Forget without letting go twice.
    VisualViewBase& view = *std::exchange(m_held, nullptr);
    const bool wasDragging = std::exchange(m_isDragging, false);
    SetHeldTemplate(nullptr);
    OnPointerUpAction.Raise(view);
    if (wasDragging)
        OnEndDragAction.Raise(view, point);
}

void VisualEditorCanvasControl::Forget(const VisualViewBase& view)
{
    if (&view == m_held)
        LetGo(std::nullopt);
    if (&view == ThresholdBlock())
        SetThresholdBlock(nullptr);
}

void VisualEditorCanvasControl::PressValueButton(VisualViewBase& view, VisualViewBase::Value value)
{
    if (m_held)
        return;
    if (auto* command = qobject_cast<SingleCommandUI*>(&view)) {
        // Selected, so that pressing another block closes the panel.
        m_workspace.HandleDown(view);
        command->ToggleThresholdPlane();
        SetThresholdBlock(command);
    } else {
        ValueButtonPressed.Raise(view, value);
    }
}

void VisualEditorCanvasControl::Pan(QPointF movement)
{
    // A finger movement of (10, 20) adds (10, -20) to the offset, and SheetPosition turns it back,
    // so the sheet follows the finger.
    if (!m_held)
        m_workspace.SetOffset(m_workspace.Offset() + Flip(movement));
}

} // namespace vorn
