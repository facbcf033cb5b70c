#pragma once

#include "blocks/workspace/VisualViewBase.h"
#include "engine/Property.h"

#include <QQuickItem>

namespace vorn {

/// A value button on a block. The workspace's view presses it, since only the view can tell a tap from a drag.
class BlockButton : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vorn::VisualViewBase::Value edits MEMBER edits)
    VORN_PROPERTY(bool, down, Down, false)

public:
    using QQuickItem::QQuickItem;

    void Press(bool down) { SetDown(down); }

    VisualViewBase::Value edits = VisualViewBase::Value::Speed;
};

/// The root of a block's face.
class BlockItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vorn::VisualViewBase* block READ Block WRITE SetBlock NOTIFY blockChanged REQUIRED)
    Q_PROPERTY(int kind READ Kind NOTIFY blockChanged)
    Q_PROPERTY(qreal headHeight READ HeadHeight NOTIFY blockChanged)
    Q_PROPERTY(bool lifted MEMBER m_isLifted WRITE SetLifted NOTIFY liftedChanged)
    /// Nothing is attached to the block.
    VORN_PROPERTY(bool, vacant, Vacant, false)

public:
    using QQuickItem::QQuickItem;

    VisualViewBase* Block() const { return m_block; }
    void SetBlock(VisualViewBase* block);
    int Kind() const { return static_cast<int>(m_kind); }
    qreal HeadHeight() const { return MetricsOf(m_kind).HeadHeight(); }
    void SetLifted(bool lifted);

    QList<BlockButton*> Buttons() const { return findChildren<BlockButton*>(); }

    /// Aims at the block's present place; true if that has changed.
    bool Retarget();
    /// Makes where the item is now the start of its way.
    void SetOff() { m_from = {position(), size()}; }
    /// Moves to that share of the way.
    void Glide(qreal progress);
    void Arrive();
    bool HasArrived() const { return m_from == m_to; }

signals:
    void blockChanged();
    void liftedChanged();

private:
    VisualViewBase* m_block = nullptr;
    BlockType m_kind = BlockType::None;
    bool m_isLifted = false;
    QRectF m_from;
    QRectF m_to;
};

} // namespace vorn
