#pragma once

#include <QColor>
#include <QQuickItem>

namespace vorn {

/// A block's body as one mesh of coloured vertices, so that it is sharp at any size and a whole program is drawn in
/// few calls.
class BlockShape : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// A `BlockType`, as a number.
    Q_PROPERTY(int kind MEMBER m_kind NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY lookChanged)
    Q_PROPERTY(QColor edgeColor MEMBER m_edgeColor NOTIFY lookChanged)
    Q_PROPERTY(qreal edgeWidth MEMBER m_edgeWidth NOTIFY lookChanged)
    /// The width of the rim that is lit from above.
    Q_PROPERTY(qreal bevel MEMBER m_bevel NOTIFY lookChanged)
    /// How far the edge's colour fades outwards.
    Q_PROPERTY(qreal blur MEMBER m_blur NOTIFY lookChanged)

public:
    explicit BlockShape(QQuickItem* parent = nullptr);

signals:
    void lookChanged();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    int m_kind = 0;
    QColor m_color;
    QColor m_edgeColor;
    qreal m_edgeWidth = 0;
    qreal m_bevel = 0;
    qreal m_blur = 1;
};

} // namespace vorn
