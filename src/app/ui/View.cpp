/*
 * Puts the most recently raised view in front, and converts the safe area from pixels to fractions
 * of the window.
 */
#include "app/ui/View.h"

#include "app/ui/UIManager.h"

namespace vorn {

View::View(QObject* parent) : Behaviour(parent)
{
    BringToFront();
}

QString View::ClassName(const QMetaObject& type)
{
    return QString::fromLatin1(type.className()).section("::", -1);
}

void View::BringToFront()
{
    // One counter serves all views, so a new view starts in front of the older ones in its layer.
    static int front = 0;
    SetOrder(++front);
}

void View::ApplySafeArea(const QRectF& area)
{
    const QSizeF screen = UIManager::Instance().ScreenSize();
    // An axis that is not conformed to keeps its full range. On a screen 1600 wide, a left edge at
    // 80 becomes 0.05.
    QRectF anchors(0, 0, 1, 1);
    if (ConformX) {
        anchors.setLeft(area.left() / screen.width());
        anchors.setRight(area.right() / screen.width());
    }
    if (ConformY) {
        anchors.setTop(area.top() / screen.height());
        anchors.setBottom(area.bottom() / screen.height());
    }
    SetSafeArea(anchors);
}

} // namespace vorn
