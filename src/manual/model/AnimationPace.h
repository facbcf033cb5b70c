#pragma once

#include <cmath>

namespace vorn {

/// How often a robot's animation moves its model. Every move has the window drawn again, and a 3D view drawn in
/// software costs many times the step itself; 30 moves a second are as smooth as these motions need.
class AnimationPace {
public:
    static constexpr double Interval = 1.0 / 30;

    /// Whether a move is due at this time. The moves keep to their own beat, so a loop at 60 Hz moves on every second
    /// frame; a little early counts, since the loop's frames are not exact. After a stall the beat starts again.
    bool Due(double now)
    {
        if (now < m_next - Slack)
            return false;
        m_next = now - m_next > Interval ? now + Interval : m_next + Interval;
        return true;
    }

private:
    static constexpr double Slack = Interval / 5;

    double m_next = -INFINITY;
};

} // namespace vorn
