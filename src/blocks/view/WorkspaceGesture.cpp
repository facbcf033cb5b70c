/*
 * Follows one finger and settles whether it pans, taps a value button or drags a block. The
 * constructor makes the press, Move may turn a button's press into a block's, and Finish or Cancel
 * ends whichever is still held.
 */
#include "blocks/view/WorkspaceGesture.h"

#include <QLineF>

namespace vorn {
namespace {

constexpr double DragThreshold = 8;
// A finger may slide anywhere on a button, and this far off it, and still tap it.
constexpr double ButtonSlack = 16;

} // namespace

WorkspaceGesture::WorkspaceGesture(VisualEditorCanvasControl& canvas, QQuickItem& view, QPointF point,
                                   VisualViewBase* block, BlockButton* button)
    : m_canvas(&canvas),
      m_view(&view),
      m_start(point),
      m_previous(point),
      m_block(block),
      m_button(button),
      m_isPan(!block)
{
    // The button goes first: its block isn't pressed until the finger has left the button.
    if (button)
        button->Press(true);
    else if (block)
        m_hasPressedBlock = canvas.PressBlock(*block, point);
}

void WorkspaceGesture::Move(QPointF point, qsizetype fingerCount)
{
    // Updated even if the call then does nothing, so that a pan doesn't jump by the distance
    // covered in the meantime, such as while a second finger was down.
    const QPointF movement = point - std::exchange(m_previous, point);
    if (m_button) {
        const QRectF reach = m_button->boundingRect().adjusted(-ButtonSlack, -ButtonSlack, ButtonSlack, ButtonSlack);
        if (reach.contains(m_view->mapToItem(m_button, point)))
            return;
        ReleaseButton();
        // The block is pressed where the finger first came down, not where it left the button, so
        // the drag starts from the original grip.
        m_hasPressedBlock =
            m_block->m_touchable == VisualViewBase::Touchable::Whole && m_canvas->PressBlock(*m_block, m_start);
    }
    if (m_isPan && fingerCount == 1)
        m_canvas->Pan(movement);
    else if (HoldsBlock() && (m_canvas->IsDragging() || QLineF(m_start, point).length() > DragThreshold))
        m_canvas->DragTo(point);
}

void WorkspaceGesture::Finish()
{
    // Copied first, because ReleaseButton clears m_button.
    if (const BlockButton* tapped = m_button) {
        ReleaseButton();
        m_canvas->PressValueButton(*m_block, tapped->edits);
    } else if (HoldsBlock()) {
        m_canvas->Release();
    }
}

void WorkspaceGesture::Cancel()
{
    if (m_button)
        ReleaseButton();
    else if (HoldsBlock())
        m_canvas->Cancel();
}

void WorkspaceGesture::ReleaseButton()
{
    m_button->Press(false);
    m_button.clear();
}

} // namespace vorn
