#pragma once

#include "blocks/view/BlockItem.h"
#include "blocks/workspace/VisualEditorCanvasControl.h"

#include <QPointer>

namespace vorn {

/// One finger on the workspace, from its press to its end: a pan, a tap on a value button, or a block's drag.
class WorkspaceGesture {
public:
    /// `block` and `button` are what lies under the finger; both may be null.
    WorkspaceGesture(VisualEditorCanvasControl& canvas, QQuickItem& view, QPointF point, VisualViewBase* block,
                     BlockButton* button);

    void Move(QPointF point, qsizetype fingerCount);
    void Finish();
    void Cancel();

private:
    bool HoldsBlock() const { return m_hasPressedBlock && m_block && m_canvas->Held() == m_block; }
    void ReleaseButton();

    VisualEditorCanvasControl* m_canvas;
    QQuickItem* m_view;
    QPointF m_start;
    QPointF m_previous;
    QPointer<VisualViewBase> m_block;
    QPointer<BlockButton> m_button;
    bool m_isPan;
    bool m_hasPressedBlock = false;
};

} // namespace vorn
