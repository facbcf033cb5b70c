#pragma once

#include "blocks/view/BlockItem.h"
#include "blocks/view/WorkspaceGesture.h"

#include <QQmlComponent>
#include <QVariantAnimation>

#include <unordered_map>

namespace vorn {

/// Shows a workspace and takes the touches on it. The blocks lie on one sheet, so a pan moves a single item.
class WorkspaceView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vorn::VisualEditorCanvasControl* canvas MEMBER m_canvas NOTIFY canvasChanged REQUIRED)
    Q_PROPERTY(QQuickItem* sheet MEMBER m_sheet CONSTANT)
    /// The hint line: the kind of block whose notch it follows, 0 without a line, and its left end on the sheet.
    VORN_PROPERTY(int, hintKind, HintKind, 0)
    VORN_PROPERTY(QPointF, hintPosition, HintPosition, {})
    VORN_PROPERTY(qreal, hintWidth, HintWidth, 0)
    /// On the sheet: just behind the block in the hand, so that the line never runs through its labels.
    VORN_PROPERTY(qreal, hintZ, HintZ, 0)

public:
    explicit WorkspaceView(QQuickItem* parent = nullptr);

    /// The file that draws a block of this one's kind.
    Q_INVOKABLE static QUrl FaceOf(vorn::VisualViewBase* block);
    Q_INVOKABLE vorn::BlockItem* ItemOf(vorn::VisualViewBase* block) const;
    Q_INVOKABLE vorn::BlockButton* ButtonOf(vorn::VisualViewBase* block, vorn::VisualViewBase::Value value) const;

signals:
    void canvasChanged();

protected:
    void componentComplete() override;
    void updatePolish() override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override;

private:
    void Add(VisualViewBase& block);
    void Remove(VisualViewBase& block);
    void Press(QPointF point);
    void Release();

    VisualEditorCanvasControl* m_canvas = nullptr;
    QQuickItem* m_sheet;
    std::map<BlockType, QQmlComponent*> m_faces;
    std::unordered_map<VisualViewBase*, BlockItem*> m_items;
    QVariantAnimation m_glide;
    std::optional<WorkspaceGesture> m_gesture;
    int m_fingerId = 0;
    std::vector<Subscription> m_subscriptions;
};

} // namespace vorn
