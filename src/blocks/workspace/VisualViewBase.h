#pragma once

#include "blocks/workspace/BlockMetrics.h"

#include <QObject>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace vorn {

/// One block: its place, its links and its look. It needs no window; a `BlockItem` draws it.
class VisualViewBase : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Blocks belong to a workspace")
    Q_PROPERTY(Look look READ GetLook NOTIFY lookChanged)

public:
    enum class Look { Normal, Down, Error };
    Q_ENUM(Look)
    /// What a value button edits.
    enum class Value { Speed, Delay, LoopTimes, Angle, Bag, Duration };
    Q_ENUM(Value)
    /// What takes touches; the rest lets them through to whatever lies behind.
    enum class Touchable { Whole, ValueButtons, Nothing };

    const BlockType selfType;
    Touchable m_touchable = Touchable::Whole;
    /// The higher, the further in front.
    qint64 m_siblingIndex = 0;
    /// A palette's sample, which is dragged like a block but never registered or saved.
    bool m_isTemplate = false;

    BlockMetrics Metrics() const { return MetricsOf(selfType); }
    /// The centre, y upward.
    QPointF Position() const { return m_position; }
    QSizeF Size() const { return {Metrics().width, m_height}; }
    BlockRect Rect() const;
    /// Where a drop lands on this block.
    virtual BlockRect GetRectRang() const { return Rect(); }
    bool InSelfRect(QPointF point) const { return GetRectRang().Contains(point); }
    /// Moves the block with everything attached to it.
    void MoveTranform(QPointF offset);
    void MoveTo(QPointF centre) { MoveTranform(centre - m_position); }
    /// Resizes this block about its centre and places everything attached to it. Linear in the size of the tree.
    void UpDateUI();

    VisualViewBase* ParentBlock() const { return m_parentBlock; }
    const std::vector<VisualViewBase*>& ChildBlocks() const { return m_childBlocks; }
    /// This block and everything attached to it, from top to bottom.
    std::vector<VisualViewBase*> Tree();
    VisualViewBase& Root();
    /// The place in the container's list. Only for an attached block.
    int IndexInParent() const;
    /// These two change the links and nothing else. `child` must be loose.
    void Link(VisualViewBase& child, int index);
    void Unlink();

    Look GetLook() const { return m_look; }
    virtual void SetLook(Look look);
    virtual bool CanBeDragged() const { return true; }

    virtual BlockModelBase& MBlockModle() = 0;
    /// Fills the record and adds it to its list. Every block must have its `Id` by then.
    virtual void SaveDataToModel(SaveVisualEditorDatas& program) = 0;

signals:
    void lookChanged();
    /// A stored value has become another; the workspace counts it as a change.
    void valuesChanged();

protected:
    VisualViewBase(BlockType kind, const char* name, const BlockModelBase& record);

    template <class Model>
    void SaveInto(std::vector<Model>& list, Model& record)
    {
        record.SaveLocalPos(m_position);
        record.ParentBlockId = m_parentBlock ? m_parentBlock->MBlockModle().Id : -1;
        if constexpr (requires { record.childIds; })
            record.childIds = ChildIds();
        list.push_back(record);
    }
    /// Stores the value as the field's text, and tells of it only if that differs.
    void Show(QString& field, int value);
    /// What the attached blocks add to this one's height.
    double ChildrenHeight() const;

private:
    void Measure();
    void PlaceChildren();
    std::vector<int> ChildIds() const;

    QPointF m_position;
    double m_height;
    VisualViewBase* m_parentBlock = nullptr;
    std::vector<VisualViewBase*> m_childBlocks;
    Look m_look = Look::Normal;
};

} // namespace vorn
