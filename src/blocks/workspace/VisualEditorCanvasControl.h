#pragma once

#include "blocks/workspace/TempBlockUI.h"

#include <QRectF>

namespace vorn {

/// A workspace with its palette templates, and the one finger that works on them. Its points are view points: y points
/// down, from the top left corner of the workspace's view.
class VisualEditorCanvasControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to a block screen")
    Q_PROPERTY(QVariant controlTemplates READ ControlModel CONSTANT)
    Q_PROPERTY(QVariant jointTemplates READ JointModel CONSTANT)
    /// The palette's area, in which a template makes nothing.
    Q_PROPERTY(QRectF creatBox MEMBER m_creatBox)
    /// The template under the finger.
    VORN_PROPERTY(vorn::TempBlockUI*, heldTemplate, HeldTemplate, nullptr)
    /// The single-command block whose duration button was pressed last.
    VORN_PROPERTY(vorn::SingleCommandUI*, thresholdBlock, ThresholdBlock, nullptr)

    Workspace m_workspace;

public:
    /// Where the workspace's origin is until it is panned.
    static constexpr QPointF Origin{1000, 450};

    explicit VisualEditorCanvasControl(QObject* parent = nullptr);

    TempBlockUI* const CreatActionUI;
    TempBlockUI* const CreatLoopUI;
    TempBlockUI* const CreatSingleCommandUI;
    /// The accessory pack, then the joints in order.
    QList<TempBlockUI*> JointBlockTempList;

    Workspace& GetWorkspace() { return m_workspace; }
    /// Turns y over: from the workspace to the sheet on which the blocks are drawn, and back.
    static QPointF Flip(QPointF point) { return {point.x(), -point.y()}; }
    QPointF SheetPosition() const { return Origin + Flip(m_workspace.Offset()); }
    QPointF ToView(QPointF workspacePoint) const { return SheetPosition() + Flip(workspacePoint); }
    QPointF ToWorkspace(QPointF point) const { return Flip(point - SheetPosition()); }
    bool InCreatBox(QPointF point) const { return m_creatBox.contains(point); }

    /// The block or sample under the finger.
    VisualViewBase* Held() const { return m_held; }
    bool IsDragging() const { return m_isDragging; }

    /// Both are refused while another finger holds something.
    bool PressBlock(VisualViewBase& view, QPointF point);
    Q_INVOKABLE bool PressTemplate(vorn::TempBlockUI* source, QPointF point);
    Q_INVOKABLE void DragTo(QPointF point);
    Q_INVOKABLE void Release();
    /// The finger has been taken away: nothing is made and nothing is dropped on the trash.
    Q_INVOKABLE void Cancel();
    void PressValueButton(VisualViewBase& view, VisualViewBase::Value value);
    void Pan(QPointF movement);

    // For a template, these carry its sample.
    Event<VisualViewBase&> OnPointerDownAction;
    Event<VisualViewBase&> OnPointerUpAction;
    Event<VisualViewBase&> OnBeginDragAction;
    Event<VisualViewBase&, QPointF> OnDragAction;
    /// Without a point if the drag was cancelled.
    Event<VisualViewBase&, std::optional<QPointF>> OnEndDragAction;
    /// A template has made this block, which is attached and laid out. Raised before `OnPointerUpAction`.
    Event<VisualViewBase&> BlockCreated;
    Event<VisualViewBase&, VisualViewBase::Value> ValueButtonPressed;

private:
    QVariant ControlModel() const
    {
        return QVariant::fromValue(QList{CreatActionUI, CreatLoopUI, CreatSingleCommandUI});
    }
    QVariant JointModel() const { return QVariant::fromValue(JointBlockTempList); }
    void LetGo(std::optional<QPointF> point);
    void Forget(const VisualViewBase& view);

    QRectF m_creatBox;
    VisualViewBase* m_held = nullptr;
    bool m_isDragging = false;
    QPointF m_finger;
    Subscription m_removals;
};

} // namespace vorn
