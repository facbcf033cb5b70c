#pragma once

#include "harness/AppRig.h"
#include "support/LogSpy.h"

#include <QQuickItem>

#include <gmock/gmock.h>

namespace vorn {

/// A test that uses the app through its real window. Any warning from Qt or QML fails it.
///
/// Controls are found by `objectName`, the frontmost visible one first. A path such as "NavBarPanel/BackBtn" looks
/// for each name within the item before it.
class Journey : public testing::Test, public AppRig {
public:
    Journey();
    ~Journey() override;

    /// Null if nothing visible has that name.
    QQuickItem* Find(const QString& path);
    bool IsShown(const QString& path) { return Find(path) != nullptr; }
    /// Ends the test if the item is not shown.
    QQuickItem& Get(const QString& path);
    QString TextOf(const QString& path) { return Get(path).property("text").toString(); }

    /// In the window's pixels. `within` is in fractions of the item's size.
    static QPoint PointOf(const QQuickItem& item, QPointF within = {0.5, 0.5});

    /// Scrolls the item into view and clicks its middle, whatever may lie over it. One frame passes.
    void Tap(const QString& path);
    void TapAt(QPoint point);
    void Press(QPoint point);
    /// In several steps, from where the pointer is, a frame for each.
    void MoveTo(QPoint point);
    void Release();
    void Drag(QPoint from, QPoint to);
    /// Taps the field and types into it.
    void Type(const QString& path, const QString& text);
    void PressKey(Qt::Key key);

    /// Lays out what has changed, as the next drawn frame would.
    void Settle();
    /// Writes <name>.png into the directory that VORN_SHOTS names, if that is set.
    void Screenshot(const QString& name);

    LogSpy log;

private:
    QtMessageHandler m_outerHandler;
    QPoint m_pointer;
};

} // namespace vorn
