/*
 * Computes a block's outline and what is needed to fill and shade it. CornersOf lists the sharp
 * corners with their radii, BlockOutline replaces each with a curve, and Inward and Triangulate
 * then work on a finished polygon. All of them rely on a clockwise order with y down: Inward takes
 * its side from it, and Triangulate tells convex corners from hollow ones by it.
 */
#include "blocks/view/BlockOutline.h"

#include "blocks/workspace/BlockMetrics.h"

#include <QLineF>

#include <numeric>

namespace vorn {
namespace {

constexpr double CornerRadius = 12;
constexpr double HatRadius = 56;
constexpr double FootShare = 0.6;
// Any shorter, and it would fold over when the outline is inset.
constexpr double ShortestEdge = 2;
constexpr int StepsPerCorner = 5;

struct Corner {
    QPointF point;
    double radius = CornerRadius;
};
using Corners = std::vector<Corner>;

enum class Heading { Right, Left };

/// The dip in a level edge where a block of `kind` meets its neighbour: a notch above, a tab below.
void AddDip(Corners& corners, BlockType kind, QPointF blockCorner, Heading heading)
{
    const double depth = MetricsOf(kind).tabDepth;
    Corners dip = kind == BlockType::ActionBlockChild
                      ? Corners{{{54, 0}, 7}, {{63, depth}, 10}, {{83, depth}, 10}, {{92, 0}, 7}}
                      : Corners{{{48, 0}, 6}, {{62, depth}, 6}, {{114, depth}, 6}, {{128, 0}, 6}};
    // The offsets are listed from left to right, so an edge that runs leftwards takes them in
    // reverse to keep the outline clockwise.
    if (heading == Heading::Left)
        std::ranges::reverse(dip);
    for (const Corner& corner : dip)
        corners.push_back({blockCorner + corner.point, corner.radius});
}

Corners CornersOf(BlockType kind, QSizeF size)
{
    const BlockMetrics metrics = MetricsOf(kind);
    // The tab hangs below the body, so the bottom edge lies above the item's lower border by the
    // tab's depth.
    const double bottom = size.height() - metrics.tabDepth;
    double right = size.width();

    const bool isHat = kind == BlockType::StartBlock;
    Corners corners{{{0, 0}, isHat ? HatRadius : CornerRadius}};
    if (!isHat)
        AddDip(corners, kind, {0, 0}, Heading::Right);
    corners.push_back({{right, 0}, isHat ? HatRadius : CornerRadius});

    // A block that stretches has an opening at its right side, between a head and a foot. The dip
    // in the ceiling is a tab for the first block held, and the one in the floor a notch for the
    // last.
    if (metrics.Stretches()) {
        // An action holds joints, so its opening takes their dip instead of its own.
        const BlockType held = kind == BlockType::ActionBlock ? BlockType::ActionBlockChild : kind;
        const QPointF ceiling(metrics.LeftSideSize, metrics.firstChildDrop);
        // The floor sinks by as much as the block grows, which keeps the foot's height constant.
        const QPointF floor(ceiling.x(), size.height() - metrics.selfHeight + metrics.firstChildDrop);
        corners.push_back({{right, ceiling.y()}});
        AddDip(corners, held, ceiling, Heading::Left);
        corners.insert(corners.end(), {{ceiling}, {floor}});
        AddDip(corners, held, floor, Heading::Right);
        // The foot is narrower than the head: a width of 300 gives 180. The bottom edge below uses
        // the changed value too.
        right *= FootShare;
        corners.push_back({{right, floor.y()}});
    }

    corners.push_back({{right, bottom}});
    AddDip(corners, kind, {0, bottom}, Heading::Left);
    corners.push_back({{0, bottom}});
    return corners;
}

/// Where the rounding of `corner` meets its edge to `neighbour`. Two roundings share a short edge between them.
QPointF Shoulder(const Corner& corner, const Corner& neighbour)
{
    const QLineF edge(corner.point, neighbour.point);
    // On an edge of 20 between two radii of 12, the share is (20 - 2) / 24 = 0.75, so each
    // rounding takes 9 and 2 remain. On an edge of 100, the share is capped at 1 and each takes
    // its full 12. The edge must be longer than ShortestEdge for the share to be positive.
    const double share = std::min(1.0, (edge.length() - ShortestEdge) / (corner.radius + neighbour.radius));
    return edge.pointAt(corner.radius * share / edge.length());
}

// Twice the signed area of the triangle, positive if it runs clockwise with y down: (0,0), (1,0),
// (1,1) gives 1.
double Turn(QPointF a, QPointF b, QPointF c)
{
    return (b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x());
}

} // namespace

QPolygonF BlockOutline(BlockType kind, QSizeF size)
{
    const Corners corners = CornersOf(kind, size);
    QPolygonF outline;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Corner& corner = corners[i];
        const QPointF in = Shoulder(corner, corners[(i + corners.size() - 1) % corners.size()]);
        const QPointF out = Shoulder(corner, corners[(i + 1) % corners.size()]);
        // The hat's large radius gets 15 steps instead of 5, as its longer curve would otherwise
        // show its straight pieces.
        const int steps = StepsPerCorner * (corner.radius > CornerRadius ? 3 : 1);
        for (int step = 0; step <= steps; ++step) {
            const double t = static_cast<double>(step) / steps;
            // A quadratic Bézier curve with the sharp corner as its control point. It starts at
            // the first shoulder and ends at the second, and the line to the next corner's first
            // point forms the edge.
            outline << (1 - t) * (1 - t) * in + 2 * t * (1 - t) * corner.point + t * t * out;
        }
    }
    return outline;
}

QVector2D Inward(const QPolygonF& outline, int index)
{
    const QVector2D here(outline[index]);
    const QVector2D in = (here - QVector2D(outline[(index + outline.size() - 1) % outline.size()])).normalized();
    const QVector2D out = (QVector2D(outline[(index + 1) % outline.size()]) - here).normalized();
    const QVector2D along = (in + out).normalized();
    // A quarter turn of the outline's direction. On the top edge, which runs along (1, 0), it
    // gives (0, 1), down into the shape.
    return {-along.y(), along.x()};
}

std::vector<int> Triangulate(const QPolygonF& polygon)
{
    std::vector<int> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<int> triangles;

    // Cuts off one corner after another. A whole round without a cut ends it, should the polygon cross itself.
    for (std::size_t i = 0, misses = 0; left.size() >= 3 && misses < left.size();) {
        const std::size_t middle = (i + 1) % left.size();
        // The wrap of the first index is needed after a cut: if the last entry was erased, i
        // equals the new size and must mean 0.
        const std::array ear{left[i % left.size()], left[middle], left[(i + 2) % left.size()]};
        const QPointF a = polygon[ear[0]], b = polygon[ear[1]], c = polygon[ear[2]];
        const auto isInside = [&](int index) {
            const QPointF p = polygon[index];
            // Points on the triangle's border count as inside too, so an ear that touches another
            // remaining point isn't cut.
            return std::ranges::find(ear, index) == ear.end() && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 &&
                   Turn(c, a, p) >= 0;
        };
        // Only a convex corner may go. A hollow one would add area outside the polygon, and a
        // straight one has no area.
        if (Turn(a, b, c) > 0 && std::ranges::none_of(left, isInside)) {
            triangles.insert(triangles.end(), ear.begin(), ear.end());
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(middle));
            misses = 0;
        } else {
            ++misses;
        }
        // After a cut, this position holds the ear's third point, so the next ear starts there and
        // the cuts move round the polygon instead of fanning out from one point.
        i = middle;
    }
    return triangles;
}

} // namespace vorn
