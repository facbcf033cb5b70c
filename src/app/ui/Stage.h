#pragma once

#include "app/ui/View.h"
#include "engine/AppWide.h"
#include "engine/RoutineOwner.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace vorn {

/// The app's window. It shows the template of every panel and overlay, on a canvas of at least 1600 x 900 units
/// that is scaled to fill it.
class Stage : public QObject, public AppWide<Stage> {
public:
    Stage();

    QQuickWindow& Window() { return m_window; }
    QQuickItem& Canvas() { return *m_canvas; }

    void ShowMainScene();
    /// Until the view is destroyed.
    void Show(View* view);

    /// The frontmost visible item of that name below `root`, or null.
    static QQuickItem* FindItem(QQuickItem* root, const QString& name);

private:
    void FitCanvas();
    /// What a closed view freed goes back to the system once the window has been quiet for a moment.
    void ViewClosed();

    // First, so that it outlives the views that close as the rest goes.
    RoutineOwner m_routines;
    RoutineHandle m_givingBack;
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_canvas = std::make_unique<QQuickItem>();
    QQuickItem* m_shell = nullptr;
};

} // namespace vorn
