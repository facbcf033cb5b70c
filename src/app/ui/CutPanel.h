#pragma once

#include <QColor>
#include <QQuickItem>

namespace vorn {

/// The look's basic shape: a plate with cut corners, a thin border and a glow. It smooths its own edges, so the
/// window needs no multisampling.
class CutPanel : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY changed)
    /// If set, the fill runs from `color` at the top to this.
    Q_PROPERTY(QColor bottomColor MEMBER m_bottomColor NOTIFY changed)
    Q_PROPERTY(QColor borderColor MEMBER m_borderColor NOTIFY changed)
    Q_PROPERTY(qreal borderWidth MEMBER m_borderWidth NOTIFY changed)
    /// How far the glow reaches beyond the item, in the border's colour.
    Q_PROPERTY(qreal glow MEMBER m_glow NOTIFY changed)
    /// The size of the cut at the top left and bottom right; the other two corners are cut less.
    Q_PROPERTY(qreal cut MEMBER m_cut NOTIFY changed)

public:
    explicit CutPanel(QQuickItem* parent = nullptr);

signals:
    void changed();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

private:
    QColor m_color = Qt::transparent;
    QColor m_bottomColor;
    QColor m_borderColor = Qt::transparent;
    qreal m_borderWidth = 2;
    qreal m_glow = 0;
    qreal m_cut = 20;
};

} // namespace vorn
