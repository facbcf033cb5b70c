/*
 * Judges a drop in two stages: Check says whether a container may take a block at all, then Place
 * turns the held point into a child index or passes the drop outward to the surrounding sequence.
 * Heights follow the workspace, where y grows upwards, so a distance below an edge is the edge
 * minus the point.
 */
#include "blocks/workspace/AttachRule.h"

#include "blocks/workspace/BlockKinds.h"

namespace vorn {
namespace {

bool IsSameJoint(const VisualViewBase& one, const VisualViewBase& other)
{
    return static_cast<const ActionBlockChildUI&>(one).CurrentJoint() ==
           static_cast<const ActionBlockChildUI&>(other).CurrentJoint();
}

// Tries in turn the child under the point, the top edge, the block's own gap and the end. The
// block itself is left out of the count, so with three children and the second in hand, a point
// over the third gives 2.
int IndexAt(const VisualViewBase& block, const VisualViewBase& container, QPointF point)
{
    std::vector<VisualViewBase*> others = container.ChildBlocks();
    std::erase(others, &block);
    const int end = static_cast<int>(others.size());

    int behindHovered = 0;
    qint64 front = container.m_siblingIndex;
    for (int i = 0; i < end; ++i) {
        if (others[i]->m_siblingIndex > front && others[i]->InSelfRect(point)) {
            front = others[i]->m_siblingIndex;
            behindHovered = i + 1;
        }
    }
    if (behindHovered > 0)
        return behindHovered;
    if (container.Rect().top - point.y() <= container.Metrics().TopSideSize)
        return 0;

    // Over the gap that it came out of, a block keeps its place: a wobble must not reorder the program.
    if (const int own = block.ParentBlock() == &container ? block.IndexInParent() : end; own < end) {
        const bool staysFirst = own == 0 && point.y() >= others.back()->Rect().bottom;
        const bool isOverGap =
            own > 0 && others[own]->Rect().top <= point.y() && point.y() <= others[own - 1]->Rect().bottom;
        if (staysFirst || isOverGap)
            return own;
    }
    return end;
}

} // namespace

bool AttachRule::CanParent(BlockType block, BlockType container)
{
    switch (block) {
    case BlockType::ActionBlockChild:
        return container == BlockType::ActionBlock;
    case BlockType::ActionBlock:
    case BlockType::LoopBlock:
    case BlockType::SingleCommand:
    case BlockType::DanceBlock:
        return container == BlockType::StartBlock || container == BlockType::LoopBlock;
    default:
        return false;
    }
}

AttachRule::Refusal AttachRule::Check(const VisualViewBase& block, const VisualViewBase& container)
{
    if (!CanParent(block.selfType, container.selfType))
        return Refusal::WrongKind;
    for (const VisualViewBase* around = &container; around; around = around->ParentBlock()) {
        if (around == &block)
            return Refusal::InsideItself;
    }
    // The casts in IsSameJoint hold because an action takes nothing but joints, which CanParent
    // has settled above. Skipping the block itself lets a joint move within its own action.
    const auto isTwin = [&](const VisualViewBase* held) { return held != &block && IsSameJoint(*held, block); };
    if (container.selfType == BlockType::ActionBlock && std::ranges::any_of(container.ChildBlocks(), isTwin))
        return Refusal::DuplicateJoint;
    return Refusal::None;
}

AttachRule::Verdict AttachRule::Place(const VisualViewBase& block, VisualViewBase& container, QPointF point)
{
    if (const Refusal refusal = Check(block, container); refusal != Refusal::None)
        return {refusal};
    const double bottomZone = container.Metrics().DownSideSize;
    // Only loops have a bottom zone. With a lower edge at 100 and a zone of 54, a point at 150
    // goes to the outer container, where all checks start anew.
    if (bottomZone > 0 && point.y() - container.Rect().bottom <= bottomZone) {
        VisualViewBase* outer = container.ParentBlock();
        return outer ? Place(block, *outer, point) : Verdict{Refusal::BehindLooseLoop};
    }
    return {Refusal::None, &container, IndexAt(block, container, point)};
}

} // namespace vorn
