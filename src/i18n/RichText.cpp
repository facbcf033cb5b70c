/*
 * Finds the known tags with one regular expression, rewrites them as HTML and escapes all the text
 * between them, so an unknown tag appears on the screen as written.
 */
#include "i18n/RichText.h"

#include <QRegularExpression>

namespace vorn {

QString ToQtRichText(const QString& text, const QColor& linkColor, int pixelSize)
{
    static const QRegularExpression knownTag("<(/?)(b|u|i|link|size)(?:=(\\d*)(%?)[^<>]*)?>");
    // Escaping has to come first, or the line breaks put in here would be escaped as well.
    const auto plain = [](const QString& part) { return part.toHtmlEscaped().replace('\n', "<br>"); };

    QString html;
    qsizetype position = 0;
    int linkCount = 0;
    for (const QRegularExpressionMatch& tag : knownTag.globalMatch(text)) {
        html += plain(text.sliced(position, tag.capturedStart() - position));
        position = tag.capturedEnd();
        const bool closes = tag.capturedLength(1) > 0;
        const QString name = tag.captured(2);
        if (name == "link") {
            html +=
                closes ? "</a>" : QString(R"(<a href="%1" style="color:%2">)").arg(linkCount++).arg(linkColor.name());
        } else if (name == "size") {
            const int value = tag.captured(3).toInt();
            // With a pixelSize of 20, size=80% gives 20 * 80 / 100 = 16 pixels, while size=24
            // gives 24.
            const int size = tag.capturedLength(4) > 0 ? pixelSize * value / 100 : value;
            html += closes ? "</span>" : QString(R"(<span style="font-size:%1px">)").arg(size);
        } else {
            // The tags b, u and i mean the same in HTML and go through as they are.
            html += tag.captured();
        }
    }
    return html + plain(text.sliced(position));
}

} // namespace vorn
