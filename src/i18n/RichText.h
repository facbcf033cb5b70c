#pragma once

#include <QColor>
#include <QString>

namespace vorn {

/// Turns the tags of the language tables into the HTML that Qt's rich text draws. Each link's address is its
/// position among the links, from 0. `pixelSize` is what a size in per cent refers to.
QString ToQtRichText(const QString& text, const QColor& linkColor, int pixelSize);

} // namespace vorn
