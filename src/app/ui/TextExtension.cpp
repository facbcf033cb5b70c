/*
 * Lays the text out in the item's font and width, counts the characters on the lines that fit its
 * height, and cuts the rest.
 */
#include "app/ui/TextExtension.h"

#include <QTextLayout>

namespace vorn::TextExtension {

void SetTextWithEllipsis(QQuickItem& text, const QString& value)
{
    // One character replaces one, so the count also holds for `value`.
    QTextLayout layout(QString(value).replace('\n', QChar::LineSeparator), text.property("font").value<QFont>());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);

    int count = 0;
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(text.width());
        height += line.height();
        if (height > text.height())
            break;
        count += line.textLength();
    }
    layout.endLayout();
    SetTextWithEllipsis(text, value, count);
}

void SetTextWithEllipsis(QQuickItem& text, const QString& value, int fittingCount)
{
    QString shown = value;
    if (fittingCount < value.size()) {
        // The ellipsis takes the last fitting place: if 12 of 20 characters fit, 11 stay.
        shown.truncate(std::max(fittingCount - 1, 0));
        // The cut may split a surrogate pair, whose first half must go too.
        if (!shown.isEmpty() && shown.back().isHighSurrogate())
            shown.chop(1);
        shown += u'…';
    }
    text.setProperty("text", shown);
}

} // namespace vorn::TextExtension
