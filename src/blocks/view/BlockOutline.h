#pragma once

#include "records/BlockRecords.h"

#include <QPolygonF>

namespace vorn {

/// The edge of a block of that size, clockwise with y down. Joints have a notch of their own shape, which shows that
/// they fit only into an action.
QPolygonF BlockOutline(BlockType kind, QSizeF size);

/// Triangles that fill a clockwise polygon, as triples of its indices.
std::vector<int> Triangulate(const QPolygonF& polygon);

} // namespace vorn
