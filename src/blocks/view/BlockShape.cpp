/*
 * Draws a block as one mesh of coloured rings around a filled face. Changes of the look or the
 * size only request an update; the scene graph then calls updatePaintNode, which rebuilds all
 * vertices from BlockOutline, Inward and Triangulate. The node is kept between calls, and its
 * geometry is refilled each time.
 */
#include "blocks/view/BlockShape.h"

#include "blocks/view/BlockOutline.h"

#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>

namespace vorn {
namespace {

void Set(QSGGeometry::ColoredPoint2D& vertex, QVector2D position, const QColor& color)
{
    // The vertex colour material expects colours already multiplied by their alpha; plain ones
    // would blend wrongly where the edge is translucent.
    const QRgb rgba = qPremultiply(color.rgba());
    vertex.set(position.x(), position.y(), qRed(rgba), qGreen(rgba), qBlue(rgba), qAlpha(rgba));
}

QSGGeometryNode* MakeNode()
{
    auto* node = new QSGGeometryNode;
    node->setGeometry(new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0));
    node->geometry()->setDrawingMode(QSGGeometry::DrawTriangles);
    node->setMaterial(new QSGVertexColorMaterial);
    // With these flags the node deletes its geometry and material along with itself; otherwise
    // they would leak.
    node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
    return node;
}

} // namespace

BlockShape::BlockShape(QQuickItem* parent) : QQuickItem(parent)
{
    // Without this flag, Qt Quick never calls updatePaintNode.
    setFlag(ItemHasContents);
    connect(this, &BlockShape::lookChanged, this, &QQuickItem::update);
}

void BlockShape::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    // The vertices are relative to the item, so a mere move needs no new mesh.
    if (now.size() != before.size())
        update();
}

QSGNode* BlockShape::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    // Each point of the outline becomes a row of vertices, from outside in; neighbouring rows are joined by bands.
    constexpr int Rings = 5;
    const QPolygonF outline = BlockOutline(static_cast<BlockType>(m_kind), size());
    const int count = static_cast<int>(outline.size());
    const auto edge = static_cast<float>(m_edgeWidth);
    const auto bevel = static_cast<float>(m_bevel);

    std::vector<QSGGeometry::ColoredPoint2D> vertices(static_cast<std::size_t>(count) * Rings);
    std::vector<int> indices;
    QPolygonF face;
    for (int i = 0; i < count; ++i) {
        const QVector2D point(outline[i]);
        const QVector2D inward = Inward(outline, i);
        // Inward points down on the top edge and up on the bottom one, so light is 1 and -1 there:
        // the rim becomes lighter(138) and darker(138). The smaller share of x makes left edges
        // slightly lighter than right ones.
        const float light = bevel > 0 ? inward.y() + 0.3F * inward.x() : 0;
        const QColor rim =
            light > 0 ? m_color.lighter(100 + qRound(38 * light)) : m_color.darker(100 - qRound(38 * light));
        // Each ring has its distance inwards from the outline and its colour. With a blur of 1 the
        // first lies 0.5 outside and is transparent, so the edge fades over one unit. The edge's
        // colour likewise passes into the rim over one unit.
        const std::pair<float, QColor> rings[Rings] = {{static_cast<float>(0.5 - m_blur), Qt::transparent},
                                                       {0.5F, m_edgeColor},
                                                       {0.5F + edge, m_edgeColor},
                                                       {1.5F + edge, rim},
                                                       {1.5F + edge + bevel, m_color}};
        for (int ring = 0; ring < Rings; ++ring) {
            const int here = i * Rings + ring;
            const int next = (i + 1) % count * Rings + ring;
            Set(vertices[here], point + inward * rings[ring].first, rings[ring].second);
            // Two triangles join this ring to the one outside it, between this point and the next.
            // For point 0 and ring 1 they are (0, 5, 1) and (1, 5, 6). The modulo in next closes
            // the band at the last point.
            if (ring > 0)
                indices.insert(indices.end(), {here - 1, next - 1, here, here, next - 1, next});
        }
        face << (point + inward * rings[Rings - 1].first).toPointF();
    }
    for (const int corner : Triangulate(face))
        indices.push_back(corner * Rings + Rings - 1);

    QSGGeometryNode* node = old ? static_cast<QSGGeometryNode*>(old) : MakeNode();
    QSGGeometry& geometry = *node->geometry();
    geometry.allocate(static_cast<int>(vertices.size()), static_cast<int>(indices.size()));
    std::ranges::copy(vertices, geometry.vertexDataAsColoredPoint2D());
    // Indices are 16 bits wide here, so with 5 rings an outline may have at most 13107 points.
    std::ranges::copy(indices, geometry.indexDataAsUShort());
    // The renderer takes up the new vertices only if the node is marked.
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}

} // namespace vorn
