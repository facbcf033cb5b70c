#pragma once

#include <QImage>
#include <QQuickItem>

namespace vorn {

/// Tells the QML tools of the type that pictures are passed in.
struct ImageValue {
    Q_GADGET
    QML_FOREIGN(QImage)
    QML_ANONYMOUS
};

/// Shows a picture that C++ holds: a download, a thumbnail, a camera frame.
class ImageView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image READ Image WRITE SetImage NOTIFY imageChanged)
    Q_PROPERTY(bool empty READ IsEmpty NOTIFY imageChanged)
    /// Fill the item and cut off what is left over, instead of fitting the whole picture in.
    Q_PROPERTY(bool crop MEMBER m_crop NOTIFY cropChanged)

public:
    explicit ImageView(QQuickItem* parent = nullptr);

    QImage Image() const { return m_image; }
    void SetImage(const QImage& image);
    bool IsEmpty() const { return m_image.isNull(); }

signals:
    void imageChanged();
    void cropChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

private:
    QImage m_image;
    bool m_crop = false;
    bool m_isTextureStale = false;
};

} // namespace vorn
