/*
 * Finds layout faults by walking the item tree once and then comparing what it collected. Visit
 * descends in stacking order and checks each text and button by itself, while Add records the area
 * that clipping leaves of it. Faults then compares the recorded areas pairwise. All areas are in
 * the canvas's units, so items from different branches can be compared.
 */
#include "harness/LayoutCheck.h"

#include "i18n/LanguageDataManager.h"

#include <QFont>

namespace vorn {
namespace {

// Absorbs rounding: a touch side of 70 passes although MinTouch is 72, and an overlap of up to 2
// units in either direction is ignored.
constexpr qreal Tolerance = 2;
constexpr qreal MinTouch = 72;

struct Box {
    QQuickItem* item;
    /// What clipping leaves of it, in the canvas's units.
    QRectF area;
};

QString Describe(const QQuickItem* item)
{
    return QString("%1 \"%2\"").arg(item->objectName(), item->property("text").toString().left(40));
}

bool Flag(const QQuickItem* item, const char* name)
{
    return item->property(name).toBool();
}

/// Where the glyphs are, in the item's own units.
QRectF InkOf(const QQuickItem* text)
{
    const QSizeF size(text->property("contentWidth").toReal(), text->property("contentHeight").toReal());
    const int across = text->property("effectiveHorizontalAlignment").toInt();
    const int down = text->property("verticalAlignment").toInt();
    // Spreads the free width by alignment. An item 200 wide with content 80 wide has its ink at x
    // = 120 when right-aligned, at 60 when centred and at 0 otherwise.
    const qreal x = (text->width() - size.width()) * (across == Qt::AlignRight     ? 1
                                                      : across == Qt::AlignHCenter ? 0.5
                                                                                   : 0);
    const qreal y = (text->height() - size.height()) * (down == Qt::AlignBottom    ? 1
                                                        : down == Qt::AlignVCenter ? 0.5
                                                                                   : 0);
    // A line is taller than its letters, much so in the font for Chinese script.
    const qreal leading = std::min(size.height() / 4, text->property("font").value<QFont>().pixelSize() * 0.25);
    return QRectF({x, y}, size).adjusted(0, leading, 0, -leading);
}

class Inspector {
public:
    // The walk happens here, so the boxes are complete before Faults compares them.
    explicit Inspector(QQuickItem& canvas) : m_canvas(canvas) { Visit(&canvas, std::nullopt); }

    QStringList Faults()
    {
        // Appends to m_faults, so a second call on the same Inspector would list the overlaps
        // twice.
        for (auto a = m_boxes.begin(); a != m_boxes.end(); ++a) {
            for (auto b = a + 1; b != m_boxes.end(); ++b) {
                const QRectF shared = a->area & b->area;
                // Visit records a parent before its children, so testing whether the earlier box
                // is the ancestor is enough to let a button hold its own label.
                if (shared.width() > Tolerance && shared.height() > Tolerance && !a->item->isAncestorOf(b->item))
                    m_faults << Describe(a->item) + " overlaps " + Describe(b->item);
            }
        }
        return m_faults;
    }

private:
    QRectF OnCanvas(const QQuickItem* item, const QRectF& area) const { return item->mapRectToItem(&m_canvas, area); }

    void Visit(QQuickItem* item, std::optional<QRectF> clip)
    {
        // Returning here leaves out the whole subtree, whatever its children say of themselves.
        if (!item->isVisible() || item->opacity() == 0 || item->objectName() == "toastLayer")
            return;
        if (QByteArrayView(item->metaObject()->className()).startsWith("InputBlocker")) {
            // What lies under a cover can't collide with what is on it.
            const QRectF cover = OnCanvas(item, item->boundingRect());
            // Drops the boxes recorded so far, which lie below the cover, even those that it
            // covers in part. Its own children are visited afterwards and stay. Faults already
            // noted for a dropped box remain.
            std::erase_if(m_boxes, [&](const Box& box) { return cover.intersects(box.area); });
        } else if (item->inherits("QQuickText")) {
            CheckText(item, clip);
        } else if (item->inherits("QQuickAbstractButton")) {
            if (std::min(item->width(), item->height()) < MinTouch - Tolerance)
                m_faults << Describe(item) + " is too small to hit";
            Add(item, item->boundingRect(), clip);
        }

        // Narrowed after the item itself was recorded, so its clipping affects its descendants
        // alone. Nested clips intersect.
        if (item->clip())
            clip = OnCanvas(item, item->boundingRect()) & clip.value_or(m_canvas.boundingRect());
        QList<QQuickItem*> children = item->childItems();
        // Items are painted by z, and siblings with equal z in their given order, so the sort has
        // to be stable for the cover rule to hold.
        std::ranges::stable_sort(children, {}, &QQuickItem::z);
        for (QQuickItem* child : children)
            Visit(child, clip);
    }

    void CheckText(QQuickItem* item, std::optional<QRectF> clip)
    {
        const QString text = item->property("text").toString();
        if (text.isEmpty())
            return;
        const QFont font = item->property("font").value<QFont>();
        if (font.family() == "Material Icons") {
            // A known name is drawn as one glyph about as wide as the font size, an unknown one as
            // a row of letters. At 24 pixels the limit is 26.4.
            if (item->width() > font.pixelSize() * 1.1)
                m_faults << "There is no icon named " + text;
            return;
        }
        // A missing key is looked up as its name behind the marker, so this also catches an item
        // whose displayed text hides the marker.
        const QString key = item->property("key").toString();
        if (text.contains("口口口") || text.contains("TEXT_") || text.contains("{0}") ||
            (!key.isEmpty() && LanguageDataManager::GetUIValue(key).startsWith("口口口")))
            m_faults << Describe(item) + " is not translated";
        const QRectF ink = InkOf(item);
        if ((Flag(item, "truncated") && !Flag(item, "mayElide")) || ink.width() > item->width() + Tolerance ||
            ink.height() > item->height() + Tolerance)
            m_faults << Describe(item) + " does not fit";
        Add(item, ink, clip);
    }

    void Add(QQuickItem* item, const QRectF& own, std::optional<QRectF> clip)
    {
        const QRectF area = OnCanvas(item, own);
        // Clipped content may lie outside the window, as rows further down a list do, so this
        // holds for unclipped items alone.
        if (!clip && !m_canvas.boundingRect().adjusted(-Tolerance, -Tolerance, Tolerance, Tolerance).contains(area))
            m_faults << Describe(item) + " reaches out of the window";
        // An item that is clipped away entirely leaves an empty area, which overlaps nothing.
        m_boxes.push_back({item, clip ? area & *clip : area});
    }

    QQuickItem& m_canvas;
    std::vector<Box> m_boxes;
    QStringList m_faults;
};

} // namespace

QStringList FindLayoutFaults(QQuickItem& canvas)
{
    return Inspector(canvas).Faults();
}

} // namespace vorn
