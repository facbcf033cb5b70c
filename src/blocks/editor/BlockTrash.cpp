/*
 * Turns the canvas's three drag events into a bin that shows, lights up and deletes. The begin
 * event decides whether the bin shows at all, each drag event refreshes the highlight, and the end
 * event tests the point, deletes the block and hides the bin. A drop must pass two tests: the
 * point lies in the rectangle, and the picture is drawn there, so its transparent parts delete
 * nothing.
 */
#include "blocks/editor/BlockTrash.h"

#include <QImage>

namespace vorn {

BlockTrash::BlockTrash(VisualEditorCanvasControl& canvas, QObject* parent) : QObject(parent)
{
    m_subscriptions = {
        canvas.OnBeginDragAction.Subscribe([this](const VisualViewBase& view) { SetShown(!view.m_isTemplate); }),
        canvas.OnDragAction.Subscribe(
            [this](const VisualViewBase& view, QPointF point) { SetHighlighted(IsOver(view, point)); }),
        canvas.OnEndDragAction.Subscribe([this, &canvas](VisualViewBase& view, std::optional<QPointF> point) {
            if (point && IsOver(view, *point) && AlphaAt(*point) > 0.1)
                canvas.GetWorkspace().WorkSpaceDeleteBlock(view);
            // IsOver needs the bin to be shown, so hiding it has to wait until the test above is
            // done.
            SetHighlighted(false);
            SetShown(false);
        }),
    };
}

// The comparisons are strict, so a rectangle without width or height holds no point. AlphaAt
// relies on this test having passed, since it divides by both.
bool BlockTrash::IsOver(const VisualViewBase& view, QPointF point) const
{
    const QPointF fromMiddle = point - DeleteBlockRect.center();
    return Shown() && !view.ParentBlock() && std::abs(fromMiddle.x()) < DeleteBlockRect.width() / 2 &&
           std::abs(fromMiddle.y()) < DeleteBlockRect.height() / 2;
}

double BlockTrash::AlphaAt(QPointF point) const
{
    // Drawn when a block is first let go over a bin, not with each screen that has one.
    static const QImage texture(":/assets/pictures/trash-zone.svg");
    // Maps the point to texture pixels, with a fraction. In a rectangle 200 wide and a texture of
    // 101 pixels, a point 51 from the left gives 51 / 200 * 100 = 25.5, so columns 25 and 26 are
    // mixed half and half.
    const double x = (point.x() - DeleteBlockRect.x()) / DeleteBlockRect.width() * (texture.width() - 1);
    const double y = (point.y() - DeleteBlockRect.y()) / DeleteBlockRect.height() * (texture.height() - 1);
    const auto alongRow = [&](int row) {
        return std::lerp(texture.pixelColor(qFloor(x), row).alphaF(), texture.pixelColor(qCeil(x), row).alphaF(),
                         x - qFloor(x));
    };
    return std::lerp(alongRow(qFloor(y)), alongRow(qCeil(y)), y - qFloor(y));
}

} // namespace vorn
