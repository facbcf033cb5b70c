/*
 * Moves a block's item from where it is to where the block belongs. Retarget sets the goal, SetOff
 * the start, and Glide places the item at a share of the way between them, while Arrive skips the
 * rest.
 */
#include "blocks/view/BlockItem.h"

#include "blocks/workspace/VisualEditorCanvasControl.h"

namespace vorn {

void BlockItem::SetBlock(VisualViewBase* block)
{
    m_block = block;
    // Without a block, the kind and the implicit size stay as they were.
    if (block) {
        m_kind = block->selfType;
        setImplicitSize(block->Metrics().width, block->Metrics().height);
    }
    emit blockChanged();
}

void BlockItem::SetLifted(bool lifted)
{
    if (std::exchange(m_isLifted, lifted) != lifted)
        emit liftedChanged();
}

// Needs a block, and only records the goal: the item doesn't move until Glide or Arrive.
bool BlockItem::Retarget()
{
    SetVacant(m_block->ChildBlocks().empty());
    const BlockRect rect = m_block->Rect();
    const QRectF place(VisualEditorCanvasControl::Flip({rect.left, rect.top}), m_block->Size());
    return std::exchange(m_to, place) != place;
}

void BlockItem::Glide(qreal progress)
{
    setPosition(m_from.topLeft() + (m_to.topLeft() - m_from.topLeft()) * progress);
    setSize(m_from.size() + (m_to.size() - m_from.size()) * progress);
}

void BlockItem::Arrive()
{
    // With start and goal equal, any share gives the same place, and HasArrived becomes true.
    m_from = m_to;
    Glide(1);
}

} // namespace vorn
