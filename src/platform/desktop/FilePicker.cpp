/*
 * Shows a file dialog made from QML without blocking, and hands the chosen path to a callback.
 * `Open` stores the callback, which also marks the dialog as open until `Accept` or `Reject` takes
 * it out again. Every answer, refusals included, goes through one function that queues the call,
 * so the callback runs after the requester has returned.
 */
#include "platform/desktop/FilePicker.h"

#include "engine/Log.h"
#include "platform/desktop/Later.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QStandardPaths>
#include <QWindow>

namespace vorn {
namespace {

QWindow* AppWindow()
{
    if (QWindow* focused = QGuiApplication::focusWindow())
        return focused;
    const QWindowList windows = QGuiApplication::topLevelWindows();
    // Searched from the back, so of several visible windows the last in Qt's list is taken.
    const auto shown = std::find_if(windows.rbegin(), windows.rend(), std::mem_fn(&QWindow::isVisible));
    return shown == windows.rend() ? nullptr : *shown;
}

} // namespace

void FilePicker::Open(const QString& title, const QStringList& patterns, Callback onPicked)
{
    QWindow* window = AppWindow();
    if (window && !m_dialog)
        m_dialog.reset(CreateDialog());
    // A request made while another is pending gets an empty path, and the pending one keeps its
    // callback.
    if (!window || !m_dialog || m_onPicked)
        return Answer(std::move(onPicked), {});

    m_onPicked = std::move(onPicked);
    m_dialog->setProperty("parentWindow", QVariant::fromValue(window));
    m_dialog->setProperty("title", title);
    // A title of "Video" with the patterns *.mp4 and *.mov gives the filter "Video (*.mp4 *.mov)".
    m_dialog->setProperty("nameFilters", QStringList{QString("%1 (%2)").arg(title, patterns.join(' '))});
    QMetaObject::invokeMethod(m_dialog.get(), "open");
}

// Returns null on failure, and the next `Open` then tries again. A dialog once made is kept, with
// its folder.
QObject* FilePicker::CreateDialog()
{
    QQmlComponent component(&m_engine);
    component.setData("import QtQuick.Dialogs; FileDialog {}", {});
    QObject* dialog = component.create();
    if (!dialog) {
        Log::Error("No file dialog: " + component.errorString());
        return nullptr;
    }

    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    dialog->setProperty("currentFolder", QUrl::fromLocalFile(QDir(pictures).exists() ? pictures : QDir::homePath()));
    // The dialog's class is private, so its signals can be reached by name only.
    connect(dialog, SIGNAL(accepted()), SLOT(Accept()));
    connect(dialog, SIGNAL(rejected()), SLOT(Reject()));
    return dialog;
}

void FilePicker::Accept()
{
    // Emptying the member is what lets the next `Open` through.
    Answer(std::exchange(m_onPicked, {}), m_dialog->property("selectedFile").toUrl().toLocalFile());
}

void FilePicker::Reject()
{
    Answer(std::exchange(m_onPicked, {}), {});
}

void FilePicker::Answer(Callback onPicked, const QString& path)
{
    if (onPicked)
        Later(*this, [onPicked = std::move(onPicked), path] { onPicked(path); });
}

} // namespace vorn
