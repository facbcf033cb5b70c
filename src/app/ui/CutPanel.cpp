/*
 * Draws the plate as one mesh of six nested eight-cornered rings. Outline places the corners of a
 * ring, SetVertex colours them, and MakeNode joins each ring to the next with triangles, so the
 * GPU blends the colours between them. The triangles are laid down once per node; later paints
 * rewrite only the vertices. Soft edges, border and glow all come from how far apart the rings lie
 * and how opaque they are.
 */
#include "app/ui/CutPanel.h"

#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>

#include <numbers>

namespace vorn {
namespace {

constexpr int Corners = 8;
/// Half the width over which an edge is blended.
constexpr qreal Feather = 0.6;

/// One outline of the shape; the colours blend from each ring to the next.
struct Ring {
    // Distance from the item's edge: negative lies inside, positive outside.
    qreal outset;
    QColor top;
    QColor bottom;
    float opacity = 1;
};

std::array<QPointF, Corners> Outline(QSizeF size, qreal cut, qreal outset)
{
    const QRectF box = QRectF({}, size).adjusted(-outset, -outset, outset, outset);
    // Moves the slanted edges outwards by the same distance as the straight ones. With a cut of 20
    // and an outset of 10, the big cut grows by about 5.86 to 25.86 and the small one from 7 to
    // 12.86.
    const qreal growth = outset * (2 - std::numbers::sqrt2);
    const qreal big = std::max(0.0, cut + growth);
    const qreal small = std::max(0.0, cut * 0.35 + growth);
    return {{{box.left(), box.top() + big},
             {box.left() + big, box.top()},
             {box.right() - small, box.top()},
             {box.right(), box.top() + small},
             {box.right(), box.bottom() - big},
             {box.right() - big, box.bottom()},
             {box.left() + small, box.bottom()},
             {box.left(), box.bottom() - small}}};
}

void SetVertex(QSGGeometry::ColoredPoint2D& vertex, QPointF point, const Ring& ring, qreal height)
{
    // Rings outside the item have points above 0 or below the height, so they are clamped to the
    // end colours. The height isn't zero here, as empty items are never painted.
    const auto t = static_cast<float>(std::clamp(point.y() / height, 0.0, 1.0));
    const float alpha = std::lerp(ring.top.alphaF(), ring.bottom.alphaF(), t) * ring.opacity * 255;
    // The material expects colours already multiplied by their alpha: white at half opacity
    // becomes 127 in all four channels.
    const auto channel = [&](float top, float bottom) { return static_cast<uchar>(std::lerp(top, bottom, t) * alpha); };
    vertex.set(static_cast<float>(point.x()), static_cast<float>(point.y()),
               channel(ring.top.redF(), ring.bottom.redF()), channel(ring.top.greenF(), ring.bottom.greenF()),
               channel(ring.top.blueF(), ring.bottom.blueF()), static_cast<uchar>(alpha));
}

QSGGeometryNode* MakeNode(int ringCount)
{
    std::vector<quint16> indices;
    const auto addTriangle = [&](int a, int b, int c) {
        indices.insert(indices.end(), {quint16(a), quint16(b), quint16(c)});
    };
    // A fan from corner 0 fills the innermost ring, which works because the shape is convex.
    for (int corner = 1; corner + 1 < Corners; ++corner)
        addTriangle(0, corner, corner + 1);
    for (int inner = 0; inner < (ringCount - 1) * Corners; ++inner) {
        // The next corner on the same ring, wrapping at its end: 6 leads to 7, 7 back to 0, and 15
        // back to 8.
        const int next = inner - inner % Corners + (inner + 1) % Corners;
        addTriangle(inner, next, inner + Corners);
        addTriangle(next, next + Corners, inner + Corners);
    }

    auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), ringCount * Corners,
                                     static_cast<int>(indices.size()));
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    std::ranges::copy(indices, geometry->indexDataAsUShort());
    auto* node = new QSGGeometryNode;
    node->setGeometry(geometry);
    node->setMaterial(new QSGVertexColorMaterial);
    // The node deletes its geometry and material along with itself.
    node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
    return node;
}

} // namespace

CutPanel::CutPanel(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    for (const auto signal : {&QQuickItem::widthChanged, &QQuickItem::heightChanged})
        connect(this, signal, this, &QQuickItem::update);
    connect(this, &CutPanel::changed, this, &QQuickItem::update);
}

QSGNode* CutPanel::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    if (size().isEmpty()) {
        // An item that returns null has to delete its old node itself.
        delete oldNode;
        return nullptr;
    }
    const QColor fillBottom = m_bottomColor.isValid() ? m_bottomColor : m_color;
    const bool hasBorder = m_borderWidth > 0 && m_borderColor.alpha() > 0;
    // Without a border, its band takes the fill's colours and melts into the plate.
    const QColor edge = hasBorder ? m_borderColor : m_color;
    const QColor edgeBottom = hasBorder ? m_borderColor : fillBottom;
    // At least 1.2, so that the second ring never lies outside the third. A border of 2 gives
    // outsets of -2.6, -1.4, -0.6 and 0.6.
    const qreal border = std::max(hasBorder ? m_borderWidth : 0, 2 * Feather);
    const float glow = m_glow > 0 ? 1 : 0;
    // Ordered from the inside out, as MakeNode fills the first ring and joins neighbours. With a
    // glow of 20 the last three lie at 0.6, 7.6 and 20.6 and fade from 0.36 through 0.12 to
    // nothing; without glow they are clear.
    const std::array<Ring, 6> rings{{
        {-border - Feather, m_color, fillBottom},
        {-border + Feather, edge, edgeBottom},
        {-Feather, edge, edgeBottom},
        {Feather, edge, edgeBottom, 0.36F * glow},
        {Feather + m_glow * 0.35, edge, edgeBottom, 0.12F * glow},
        {Feather + m_glow, edge, edgeBottom, 0},
    }};

    auto* node = oldNode ? static_cast<QSGGeometryNode*>(oldNode) : MakeNode(rings.size());
    QSGGeometry::ColoredPoint2D* vertex = node->geometry()->vertexDataAsColoredPoint2D();
    // At most half the shorter side, so that cuts don't overlap: an item of 100 by 30 turns a cut
    // of 20 into 15.
    const qreal cut = std::min({m_cut, width() / 2, height() / 2});
    for (const Ring& ring : rings) {
        for (const QPointF point : Outline(size(), cut, ring.outset))
            SetVertex(*vertex++, point, ring, height());
    }
    // Without this the scene graph may go on drawing the old vertices.
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}

} // namespace vorn
