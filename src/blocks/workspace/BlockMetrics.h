#pragma once

#include "records/BlockRecords.h"

namespace vorn {

/// The measures of one kind of block, in workspace units.
struct BlockMetrics {
    double width = 0;
    /// A container's least height.
    double height = 0;
    /// How far the tab at the bottom reaches into the next block.
    double tabDepth = 14;

    // For containers: where the first child goes, counted from the top left corner.
    double LeftSideSize = 0;
    double firstChildDrop = 0;
    /// The height without any child; 0 where the block doesn't stretch.
    double selfHeight = 0;
    /// A drop this close to the top edge goes first.
    double TopSideSize = 0;
    /// A drop this close to the bottom edge goes behind the block instead of into it.
    double DownSideSize = 0;

    constexpr bool Stretches() const { return selfHeight > 0; }
    /// The bar that carries the labels.
    constexpr double HeadHeight() const { return firstChildDrop > 0 ? firstChildDrop : height - tabDepth; }
};

constexpr BlockMetrics MetricsOf(BlockType kind)
{
    // Blocks of a sequence are equally wide, so a finger that runs down a program passes over every one.
    constexpr double SequenceWidth = 540;
    switch (kind) {
    case BlockType::StartBlock:
        return {.width = 420, .height = 100, .firstChildDrop = 86, .TopSideSize = 100};
    case BlockType::ActionBlock:
        return {.width = SequenceWidth,
                .height = 174,
                .LeftSideSize = 17,
                .firstChildDrop = 64,
                .selfHeight = 109,
                .TopSideSize = 72};
    case BlockType::LoopBlock:
        return {.width = SequenceWidth,
                .height = 174,
                .LeftSideSize = 17,
                .firstChildDrop = 65,
                .selfHeight = 114,
                .TopSideSize = 79,
                .DownSideSize = 54};
    case BlockType::ActionBlockChild:
        return {.width = 440, .height = 85, .tabDepth = 13};
    default:
        return {.width = SequenceWidth, .height = 86};
    }
}

/// A rectangle on the workspace, where y points up.
struct BlockRect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    /// Edges included.
    bool Contains(QPointF point) const
    {
        return left <= point.x() && point.x() <= right && bottom <= point.y() && point.y() <= top;
    }
};

} // namespace vorn
