#pragma once

#include <QQuickItem>

/// Both take a QML Text.
namespace vorn::TextExtension {

/// Shortens `value` to what fits into the item when wrapped. If nothing fits, only the ellipsis is left.
void SetTextWithEllipsis(QQuickItem& text, const QString& value);
void SetTextWithEllipsis(QQuickItem& text, const QString& value, int fittingCount);

} // namespace vorn::TextExtension
