#pragma once

#include "engine/AppWide.h"

#include <QDateTime>

namespace vorn {

/// The app's only source of time. It moves when the frame loop steps, so a test decides how fast.
class Clock : public AppWide<Clock> {
public:
    /// Seconds since the app started.
    static double Now() { return Instance().m_now; }
    /// Length of the current frame, in seconds.
    static double DeltaTime() { return Instance().m_deltaTime; }
    /// The local date and time.
    static QDateTime WallTime() { return QDateTime::fromMSecsSinceEpoch(Instance().WallTimeMs()); }

    void Advance(double seconds)
    {
        m_now += seconds;
        m_deltaTime = seconds;
    }
    void SetWallTime(const QDateTime& time) { m_startMs += time.toMSecsSinceEpoch() - WallTimeMs(); }

private:
    qint64 WallTimeMs() const { return m_startMs + qRound64(m_now * 1000); }

    double m_now = 0;
    double m_deltaTime = 0;
    qint64 m_startMs = QDateTime::currentMSecsSinceEpoch();
};

} // namespace vorn
