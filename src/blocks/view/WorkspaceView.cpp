/*
 * Mirrors the blocks of a workspace as QML items on one sheet and turns mouse and touch input into
 * gestures. Workspace events drive it: an added or removed block gains or loses its item, while a
 * rearrangement asks for a polish, in which updatePolish restacks the items, sets them gliding and
 * places the hint line. Press finds what lies under a point and opens a gesture, to which later
 * moves, a release or a lost grab are passed. The subscriptions wait for componentComplete,
 * because the canvas arrives as a QML property.
 */
#include "blocks/view/WorkspaceView.h"

namespace vorn {
namespace {

constexpr int GlideMilliseconds = 140;

} // namespace

WorkspaceView::WorkspaceView(QQuickItem* parent) : QQuickItem(parent), m_sheet(new QQuickItem(this))
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);

    m_glide.setStartValue(0.0);
    m_glide.setEndValue(1.0);
    m_glide.setDuration(GlideMilliseconds);
    m_glide.setEasingCurve(QEasingCurve::OutCubic);
    // One clock from 0 to 1 serves all items, so blocks that shift together stay in step. Items
    // that have arrived are passed over.
    connect(&m_glide, &QVariantAnimation::valueChanged, this, [this](const QVariant& progress) {
        for (const auto& [block, item] : m_items) {
            if (!item->HasArrived())
                item->Glide(progress.toReal());
        }
    });
}

QUrl WorkspaceView::FaceOf(VisualViewBase* block)
{
    // Drops the last two letters of the object name: LoopBlockUI leads to LoopBlockFace.qml. The
    // QML file names therefore hang on the names given to the blocks.
    return QString("qrc:/qml/Vorn/Blocks/%1Face.qml").arg(block->objectName().chopped(2));
}

BlockItem* WorkspaceView::ItemOf(VisualViewBase* block) const
{
    const auto found = m_items.find(block);
    return found == m_items.end() ? nullptr : found->second;
}

BlockButton* WorkspaceView::ButtonOf(VisualViewBase* block, VisualViewBase::Value value) const
{
    const BlockItem* item = ItemOf(block);
    const QList<BlockButton*> buttons = item ? item->Buttons() : QList<BlockButton*>();
    const auto found = std::ranges::find(buttons, value, &BlockButton::edits);
    return found == buttons.end() ? nullptr : *found;
}

void WorkspaceView::componentComplete()
{
    QQuickItem::componentComplete();
    Workspace& workspace = m_canvas->GetWorkspace();
    const auto placeSheet = [this] { m_sheet->setPosition(m_canvas->SheetPosition()); };
    m_subscriptions.push_back(workspace.BlockAdded.Subscribe([this](VisualViewBase& block) { Add(block); }));
    m_subscriptions.push_back(workspace.BlockRemoved.Subscribe([this](VisualViewBase& block) { Remove(block); }));
    m_subscriptions.push_back(workspace.Rearranged.Subscribe([this] { polish(); }));
    m_subscriptions.push_back(workspace.Panned.Subscribe(placeSheet));
    placeSheet();
    for (const auto& block : workspace.AllBlockUI())
        Add(*block);
}

void WorkspaceView::Add(VisualViewBase& block)
{
    // Taken by reference, so that the component made for the first block of a kind is stored and
    // serves the later ones.
    QQmlComponent*& face = m_faces[block.selfType];
    if (!face)
        face = new QQmlComponent(qmlEngine(this), FaceOf(&block), this);
    auto* item = qobject_cast<BlockItem*>(face->createWithInitialProperties({{"block", QVariant::fromValue(&block)}}));
    if (!item) {
        qWarning() << face->errors();
        return;
    }
    // A text that is still empty asks to hear of every move of the sheet, which would make a pan visit all blocks.
    for (QQuickItem* part : item->findChildren<QQuickItem*>())
        part->setFlag(ItemObservesViewport, false);
    item->setParent(m_sheet);
    item->setParentItem(m_sheet);
    item->Retarget();
    item->Arrive();
    m_items[&block] = item;
    polish();
}

void WorkspaceView::Remove(VisualViewBase& block)
{
    delete ItemOf(&block);
    m_items.erase(&block);
}

// A call to polish() only marks the view, so many rearrangements before a frame cost one pass
// here.
void WorkspaceView::updatePolish()
{
    const VisualViewBase* dragged = m_canvas->IsDragging() ? m_canvas->Held() : nullptr;
    bool startsGlide = false;
    qint64 front = 0;
    for (const auto& [block, item] : m_items) {
        front = std::max(front, block->m_siblingIndex);
        // Only what hangs on the dragged block is in front of it.
        const bool isCarried = dragged && !dragged->m_isTemplate && block->m_siblingIndex >= dragged->m_siblingIndex;
        item->setZ(static_cast<qreal>(block->m_siblingIndex));
        item->SetLifted(block == dragged);
        const bool hasMoved = item->Retarget();
        if (isCarried)
            item->Arrive();
        else
            startsGlide |= hasMoved;
    }
    // The items share one clock, so a new target restarts it for all of them, including those
    // still on their way.
    if (startsGlide) {
        m_glide.stop();
        for (const auto& [block, item] : m_items)
            item->SetOff();
        m_glide.start();
    }

    const auto& hint = m_canvas->GetWorkspace().Hint();
    if (hint) {
        SetHintPosition(VisualEditorCanvasControl::Flip(hint->position));
        SetHintWidth(MetricsOf(hint->kind).width);
    }
    const bool isBlockHeld = dragged && !dragged->m_isTemplate;
    // Half a step keeps the line between two whole z values. With a held block at 7 it lies at
    // 6.5, behind that block and in front of 6; with nothing held and a front of 9 it lies at 9.5,
    // over the blocks.
    SetHintZ(static_cast<qreal>(isBlockHeld ? dragged->m_siblingIndex : front + 1) - 0.5);
    const bool isJoint = hint && hint->kind == BlockType::ActionBlockChild;
    // Only joints have a line of their own; any other kind is reported as SingleCommand, and a
    // lack of a hint as None.
    SetHintKind(static_cast<int>(!hint ? BlockType::None : isJoint ? hint->kind : BlockType::SingleCommand));
}

void WorkspaceView::Press(QPointF point)
{
    const QPointF onWorkspace = m_canvas->ToWorkspace(point);
    VisualViewBase* front = nullptr;
    BlockButton* frontButton = nullptr;
    for (const auto& [block, item] : m_items) {
        if (block->m_touchable == VisualViewBase::Touchable::Nothing || !block->Rect().Contains(onWorkspace) ||
            (front && front->m_siblingIndex > block->m_siblingIndex))
            continue;
        const QList<BlockButton*> buttons = item->Buttons();
        const auto button = std::ranges::find_if(buttons, [&](const BlockButton* candidate) {
            return candidate->isVisible() && candidate->contains(mapToItem(candidate, point));
        });
        // A block that isn't touchable as a whole counts only where one of its visible buttons is
        // hit; elsewhere the touch falls through to what lies behind.
        if (button != buttons.end() || block->m_touchable == VisualViewBase::Touchable::Whole) {
            front = block;
            frontButton = button == buttons.end() ? nullptr : *button;
        }
    }
    // Opened over the bare sheet too, with null for block and button.
    m_gesture.emplace(*m_canvas, *this, point, front, frontButton);
}

void WorkspaceView::Release()
{
    // Finishing may open a dialog, which takes the grab away, so the gesture is put aside first.
    if (auto gesture = std::exchange(m_gesture, std::nullopt))
        gesture->Finish();
}

void WorkspaceView::mousePressEvent(QMouseEvent* event)
{
    if (!m_gesture)
        Press(event->position());
}

void WorkspaceView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_gesture)
        m_gesture->Move(event->position(), 1);
}

void WorkspaceView::mouseReleaseEvent(QMouseEvent*)
{
    Release();
}

void WorkspaceView::mouseUngrabEvent()
{
    // Emptied before Cancel, so a second ungrab, or one that follows Release, finds nothing to
    // cancel.
    if (auto gesture = std::exchange(m_gesture, std::nullopt))
        gesture->Cancel();
}

void WorkspaceView::touchEvent(QTouchEvent* event)
{
    if (event->type() == QEvent::TouchCancel)
        return mouseUngrabEvent();
    for (const QEventPoint& finger : event->points()) {
        // The first finger down leads the gesture. Others reach it only as a count, and once the
        // leader lifts they do nothing until a fresh press.
        if (finger.state() == QEventPoint::Pressed && !m_gesture) {
            m_fingerId = finger.id();
            Press(finger.position());
        } else if (m_gesture && finger.id() == m_fingerId) {
            if (finger.state() == QEventPoint::Released)
                Release();
            else
                m_gesture->Move(finger.position(), event->pointCount());
        }
    }
}

void WorkspaceView::touchUngrabEvent()
{
    mouseUngrabEvent();
}

} // namespace vorn
