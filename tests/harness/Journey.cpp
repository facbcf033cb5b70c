/*
 * Drives the app through its window with synthetic mouse and key events. A test names a control by
 * its path: Find lays out the scene and searches the canvas, Tap scrolls the item into view, and
 * Press, MoveTo and Release send the events. Those three share m_pointer, so a drag has to begin
 * with Press. Press and key events pass no frame of their own, while each move step and each
 * release advances the app by one.
 */
#include "harness/Journey.h"

#include "app/ui/Stage.h"
#include "support/RealTime.h"

#include <QDir>
#include <QTest>
#include <private/qquickwindow_p.h>
#include <qpa/qwindowsysteminterface.h>

namespace vorn {
namespace {

QQuickWindow* TheWindow()
{
    return &Stage::Instance().Window();
}

// Adds a failure without stopping the test, so one run can report several warnings.
void FailOnWarning(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // The multimedia backend complains about the devices that a test machine lacks.
    const bool isAboutDevices =
        QByteArrayView(context.category).startsWith("qt.multimedia") || text.startsWith("PulseAudioService");
    if (type != QtDebugMsg && type != QtInfoMsg && !isAboutDevices)
        ADD_FAILURE() << text.toStdString();
}

// Walks outward through the parents, since an inner list may itself lie in an outer one that has
// to scroll too.
void ScrollIntoView(const QQuickItem& item)
{
    for (QQuickItem* view = item.parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable") || !view->property("interactive").toBool())
            continue;
        // Mapped anew for each view, because scrolling an inner one has already moved the item.
        const QPointF middle = item.mapToItem(view, item.boundingRect().center());
        // Scrolls just far enough to bring the middle into the central 90% of the view. With a
        // height of 400 and a middle at 500, the bound is 380, so contentY grows by 120; a middle
        // at 200 changes nothing.
        const auto scroll = [&](const char* offset, qreal position, qreal length) {
            if (const qreal beyond = position - qBound(length * 0.05, position, length * 0.95); beyond != 0)
                view->setProperty(offset, view->property(offset).toReal() + beyond);
        };
        scroll("contentX", middle.x(), view->width());
        scroll("contentY", middle.y(), view->height());
    }
}

} // namespace

Journey::Journey() : m_outerHandler(qInstallMessageHandler(FailOnWarning))
{
    drawsFreely = false;
}

Journey::~Journey()
{
    // Quits while the handler is still in place, so a warning during shutdown fails the test too.
    Quit();
    qInstallMessageHandler(m_outerHandler);
}

QQuickItem* Journey::Find(const QString& path)
{
    Settle();
    QQuickItem* item = &Stage::Instance().Canvas();
    // A name may hold a slash itself, as a sound's key does.
    if (QQuickItem* whole = Stage::FindItem(item, path))
        return whole;
    // Once a name is not found, the null carries through the remaining names.
    for (const QString& name : path.split('/'))
        item = item ? Stage::FindItem(item, name) : nullptr;
    return item;
}

QQuickItem& Journey::Get(const QString& path)
{
    if (QQuickItem* item = Find(path))
        return *item;
    throw std::runtime_error(path.toStdString() + " is not shown");
}

QPoint Journey::PointOf(const QQuickItem& item, QPointF within)
{
    return item.mapToScene({item.width() * within.x(), item.height() * within.y()}).toPoint();
}

void Journey::Tap(const QString& path)
{
    ScrollIntoView(Get(path));
    // Looks the item up again, since the scrolling has moved it and Get settles the layout first.
    TapAt(PointOf(Get(path)));
}

void Journey::TapAt(QPoint point)
{
    Press(point);
    Release();
}

void Journey::Press(QPoint point)
{
    Settle();
    m_pointer = point;
    QTest::mousePress(TheWindow(), Qt::LeftButton, {}, point);
}

void Journey::MoveTo(QPoint point)
{
    constexpr int Steps = 8;
    const QPoint from = std::exchange(m_pointer, point);
    for (int step = 1; step <= Steps; ++step) {
        // Multiplies before dividing, so the last step lands exactly on the target. From (0, 0) to
        // (80, 40) the stops are (10, 5), (20, 10) and so on.
        QTest::mouseMove(TheWindow(), from + (point - from) * step / Steps, 16);
        Advance(FrameLoop::FrameLength);
    }
}

void Journey::Release()
{
    QTest::mouseRelease(TheWindow(), Qt::LeftButton, {}, m_pointer);
    Advance(FrameLoop::FrameLength);
}

void Journey::Drag(QPoint from, QPoint to)
{
    Press(from);
    MoveTo(to);
    Release();
}

void Journey::Type(const QString& path, const QString& text)
{
    Tap(path);
    // No window manager hands out the keyboard, and other tests share the display.
    QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(TheWindow());
    // The key code comes from the upper-case letter, as Qt's key values do, while the text keeps
    // its case: 'a' is sent as Key_A with the text "a".
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, TheWindow(), Qt::Key(character.toUpper().unicode()), QString(character), {});
}

void Journey::PressKey(Qt::Key key)
{
    QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(TheWindow());
    QTest::keyClick(TheWindow(), key);
}

void Journey::Settle()
{
    // Several times, since wrapped texts correct their layouts by queued calls.
    for (int pass = 0; pass < 3; ++pass) {
        // Queued calls run before the polish that uses their results. What the polish queues in
        // turn is delivered by the next pass.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QQuickWindowPrivate::get(TheWindow())->polishItems();
        emit TheWindow()->afterAnimating();
    }
}

void Journey::Screenshot(const QString& name)
{
    const QString directory = qEnvironmentVariable("VORN_SHOTS");
    if (directory.isEmpty())
        return;
    EXPECT_TRUE(Eventually([] { return !IsDecodingPictures(); }));
    // Pictures that have just been decoded may change the layout, so it is settled again before
    // the grab.
    Settle();
    QDir().mkpath(directory);
    EXPECT_TRUE(TheWindow()->grabWindow().save(directory + '/' + name + ".png", nullptr, 80));
}

} // namespace vorn
