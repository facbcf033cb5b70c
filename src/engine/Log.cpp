/*
 * Hands log messages to the subscribed hooks. The shorthands and the Qt message handler all end in
 * Write(), which raises the event under the same lock that guards subscribing and cancelling.
 */
#include "engine/Log.h"

#include <QScopedValueRollback>

#include <mutex>

namespace vorn::Log {
namespace {

// Recursive, because a hook runs with the lock held and may log or cancel a subscription on the
// same thread.
std::recursive_mutex streamMutex;
Event<const QString&, const QString&, LogType> stream;
bool isWriting = false;
QtMessageHandler consoleHandler = nullptr;

void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    switch (type) {
    case QtDebugMsg:
    case QtInfoMsg:
        Info(text);
        break;
    case QtWarningMsg:
        Warning(text);
        break;
    case QtCriticalMsg:
        Error(text);
        break;
    case QtFatalMsg:
        Write(LogType::Assert, text);
        break;
    }
    if (consoleHandler)
        consoleHandler(type, context, text);
}

} // namespace

void Write(LogType type, const QString& condition, const QString& stacktrace)
{
    const std::lock_guard lock(streamMutex);
    // Seen as true only by the thread that holds the lock, so it means that a hook is logging.
    // Other threads wait at the lock and lose nothing.
    if (isWriting)
        return;
    const QScopedValueRollback writing(isWriting, true);
    stream.Raise(condition, stacktrace, type);
}

void Info(const QString& text)
{
    Write(LogType::Log, text);
}

void Warning(const QString& text)
{
    Write(LogType::Warning, text);
}

void Error(const QString& text)
{
    Write(LogType::Error, text);
}

Subscription Subscribe(Hook hook)
{
    const std::lock_guard lock(streamMutex);
    // Wrapped in a second subscription, so that cancelling takes the lock too and can't cut into a
    // delivery on another thread.
    auto subscription = std::make_shared<Subscription>(stream.Subscribe(std::move(hook)));
    return Subscription([subscription] {
        const std::lock_guard cancelLock(streamMutex);
        subscription->Reset();
    });
}

Subscription CaptureQtMessages()
{
    consoleHandler = qInstallMessageHandler(OnQtMessage);
    return Subscription([] { qInstallMessageHandler(std::exchange(consoleHandler, nullptr)); });
}

} // namespace vorn::Log
