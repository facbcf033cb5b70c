#pragma once

#include "blocks/workspace/VisualEditorCanvasControl.h"

namespace vorn {

/// Shows while a block of the workspace is dragged, and deletes a loose block that is let go over its shape.
class BlockTrash : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to a block screen")
    /// In the workspace's view.
    Q_PROPERTY(QRectF deleteBlockRect MEMBER DeleteBlockRect)
    VORN_PROPERTY(bool, shown, Shown, false)
    VORN_PROPERTY(bool, highlighted, Highlighted, false)

public:
    BlockTrash(VisualEditorCanvasControl& canvas, QObject* parent);

private:
    bool IsOver(const VisualViewBase& view, QPointF point) const;
    double AlphaAt(QPointF point) const;

    QRectF DeleteBlockRect;
    std::array<Subscription, 3> m_subscriptions;
};

} // namespace vorn
