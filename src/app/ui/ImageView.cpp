/*
 * Draws an image either whole and centred or cropped to fill the item. SetImage only marks the
 * texture as stale; the next paint makes a new one, while a resize just sets new rectangles.
 */
#include "app/ui/ImageView.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace vorn {
namespace {

QRectF FittedInto(QSizeF shape, QSizeF room)
{
    QRectF fitted({}, shape.scaled(room, Qt::KeepAspectRatio));
    fitted.moveCenter(QRectF({}, room).center());
    return fitted;
}

} // namespace

ImageView::ImageView(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    for (const auto signal : {&QQuickItem::widthChanged, &QQuickItem::heightChanged})
        connect(this, signal, this, &QQuickItem::update);
    connect(this, &ImageView::cropChanged, this, &QQuickItem::update);
}

void ImageView::SetImage(const QImage& image)
{
    // Copies that share their pixels have the same key, so setting the same image again does
    // nothing.
    if (image.cacheKey() == m_image.cacheKey())
        return;
    m_image = image;
    m_isTextureStale = true;
    update();
    emit imageChanged();
}

QSGNode* ImageView::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    if (m_image.isNull() || size().isEmpty()) {
        delete oldNode;
        return nullptr;
    }
    auto* node = oldNode ? static_cast<QSGImageNode*>(oldNode) : window()->createImageNode();
    // The exchange comes first so that it also clears the flag for a new node, which would
    // otherwise get its texture twice.
    if (std::exchange(m_isTextureStale, false) || !oldNode) {
        node->setTexture(window()->createTextureFromImage(m_image));
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
    }
    node->setRect(m_crop ? boundingRect() : FittedInto(m_image.size(), size()));
    // The item's shape is fitted into the image: a 100 by 100 item shows the middle 200 by 200 of
    // a 400 by 200 image.
    node->setSourceRect(m_crop ? FittedInto(size(), m_image.size()) : QRectF(m_image.rect()));
    return node;
}

} // namespace vorn
