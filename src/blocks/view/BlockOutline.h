#pragma once

#include "records/BlockRecords.h"

#include <QPolygonF>
#include <QVector2D>

namespace vorn {

/// The edge of a block of that size, clockwise with y down. Joints have a notch of their own shape, which shows that
/// they fit only into an action.
QPolygonF BlockOutline(BlockType kind, QSizeF size);

/// The unit vector that leads from a point of an outline into the shape.
QVector2D Inward(const QPolygonF& outline, int index);

/// Triangles that fill a clockwise polygon, as triples of its indices.
std::vector<int> Triangulate(const QPolygonF& polygon);

} // namespace vorn
