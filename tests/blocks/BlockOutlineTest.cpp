/*
 * Shrinks the outlines of several block kinds by various insets and checks that each resulting
 * face can still be cut completely into triangles.
 */
#include "blocks/view/BlockOutline.h"

#include "blocks/workspace/BlockMetrics.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

TEST(BlockOutlineTest, EveryFaceIsFilledWithoutHoles)
{
    constexpr double HintHeight = 24;
    const auto expectFilled = [](BlockType kind, QSizeF size, double inset) {
        const QPolygonF outline = BlockOutline(kind, size);
        QPolygonF face;
        for (int i = 0; i < outline.size(); ++i)
            face << outline[i] + Inward(outline, i).toPointF() * inset;
        // A simple polygon of n corners takes n - 2 triangles with three indices each: 8 corners
        // need 18 indices. Fewer would leave part of the face unfilled.
        EXPECT_EQ(Triangulate(face).size(), 3 * (face.size() - 2))
            << "kind " << static_cast<int>(kind) << ", " << size.width() << " x " << size.height() << ", " << inset;
    };
    using enum BlockType;
    for (const BlockType kind : {StartBlock, ActionBlock, LoopBlock, ActionBlockChild, SingleCommand}) {
        const BlockMetrics metrics = MetricsOf(kind);
        for (const double inset : {1.5, 3.0, 4.4}) {
            expectFilled(kind, {324, metrics.height}, inset);
            expectFilled(kind, {metrics.width, metrics.height}, inset);
            // A loop or action grows with its content, so a very tall block has to fill as well.
            expectFilled(kind, {metrics.width, 70000}, inset);
        }
    }
    expectFilled(ActionBlockChild, {440, HintHeight}, 1.5);
    expectFilled(SingleCommand, {540, HintHeight}, 1.5);
}

} // namespace
} // namespace vorn
