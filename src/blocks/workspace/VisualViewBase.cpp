/*
 * Measures, places and links a tree of blocks. Each block stores its own centre in workspace
 * coordinates, not relative to its container, so moving one means moving its whole tree. Link and
 * Unlink leave sizes and places alone; UpDateUI has to follow before the geometry fits the links
 * again.
 */
#include "blocks/workspace/VisualViewBase.h"

namespace vorn {

VisualViewBase::VisualViewBase(BlockType kind, const char* name, const BlockModelBase& record)
    : selfType(kind), m_position(record.GetLocalPos()), m_height(Metrics().height)
{
    setObjectName(name);
}

BlockRect VisualViewBase::Rect() const
{
    // With y upward the top is the larger number: a 100 by 40 block centred on (0, 0) gives left
    // -50, top 20, right 50, bottom -20.
    const QSizeF half = Size() / 2;
    return {m_position.x() - half.width(), m_position.y() + half.height(), m_position.x() + half.width(),
            m_position.y() - half.height()};
}

void VisualViewBase::MoveTranform(QPointF offset)
{
    for (VisualViewBase* block : Tree())
        block->m_position += offset;
}

void VisualViewBase::UpDateUI()
{
    const std::vector<VisualViewBase*> tree = Tree();
    // Reverse order reaches children before their container, whose height depends on theirs.
    // Placing then runs forward, since a child's place depends on its container's final place and
    // height.
    std::for_each(tree.rbegin(), tree.rend(), std::mem_fn(&VisualViewBase::Measure));
    std::ranges::for_each(tree, &VisualViewBase::PlaceChildren);
}

double VisualViewBase::ChildrenHeight() const
{
    double height = 0;
    // Neighbours overlap by the tab: two children 50 high with tabs of 8 add 84.
    for (const VisualViewBase* child : m_childBlocks)
        height += child->m_height - child->Metrics().tabDepth;
    return height;
}

void VisualViewBase::Measure()
{
    if (const BlockMetrics metrics = Metrics(); metrics.Stretches())
        m_height = std::max(metrics.height, metrics.selfHeight + ChildrenHeight());
}

void VisualViewBase::PlaceChildren()
{
    const double left = Rect().left + Metrics().LeftSideSize;
    double top = Rect().top - Metrics().firstChildDrop;
    for (VisualViewBase* child : m_childBlocks) {
        const QSizeF size = child->Size();
        child->m_position = {left + size.width() / 2, top - size.height() / 2};
        top -= size.height() - child->Metrics().tabDepth;
    }
}

std::vector<VisualViewBase*> VisualViewBase::Tree()
{
    std::vector<VisualViewBase*> tree;
    // Children are pushed in reverse, so that the first one is popped first and its whole subtree
    // is listed before the next sibling.
    for (std::vector pending{this}; !pending.empty();) {
        const auto& children = tree.emplace_back(pending.back())->m_childBlocks;
        pending.pop_back();
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return tree;
}

VisualViewBase& VisualViewBase::Root()
{
    return m_parentBlock ? m_parentBlock->Root() : *this;
}

int VisualViewBase::IndexInParent() const
{
    const auto& siblings = m_parentBlock->m_childBlocks;
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void VisualViewBase::Link(VisualViewBase& child, int index)
{
    // A child that is still attached would end up in two lists.
    Q_ASSERT(!child.m_parentBlock);
    child.m_parentBlock = this;
    m_childBlocks.insert(m_childBlocks.begin() + index, &child);
}

void VisualViewBase::Unlink()
{
    if (m_parentBlock)
        std::erase(std::exchange(m_parentBlock, nullptr)->m_childBlocks, this);
}

void VisualViewBase::SetLook(Look look)
{
    if (std::exchange(m_look, look) != look)
        emit lookChanged();
}

void VisualViewBase::Show(QString& field, int value)
{
    if (QString text = QString::number(value); text != field) {
        field = std::move(text);
        emit valuesChanged();
    }
}

std::vector<int> VisualViewBase::ChildIds() const
{
    std::vector<int> ids;
    for (VisualViewBase* child : m_childBlocks) {
        // A sample may hang here during a drag, but it is not in the registry, so its Id would
        // refer to no saved block.
        if (!child->m_isTemplate)
            ids.push_back(child->MBlockModle().Id);
    }
    return ids;
}

} // namespace vorn
