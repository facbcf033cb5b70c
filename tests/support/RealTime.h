#pragma once

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace vorn {

/// Runs Qt's event loop in real time. Unlike QTest's waits it doesn't sleep between events, which would hold up the
/// video decoder's messages.
inline void RunEventLoop(std::chrono::milliseconds time)
{
    QEventLoop loop;
    QTimer::singleShot(time, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

/// Runs the event loop until the condition holds. The limit is generous, for a busy machine.
template <class Condition>
[[nodiscard]] bool Eventually(Condition condition)
{
    const QDeadlineTimer deadline(std::chrono::seconds(30));
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        RunEventLoop(std::chrono::milliseconds(2));
    }
    return true;
}

} // namespace vorn
