#pragma once

#include <QQuickItem>

namespace vorn {

/// What is wrong with the visible part of the canvas: texts that are missing, cut off or overlapping, buttons that
/// overlap or are too small to hit, and either reaching out of the window. Text that comes from outside may be cut
/// off if its item says `property bool mayElide: true`.
QStringList FindLayoutFaults(QQuickItem& canvas);

} // namespace vorn
