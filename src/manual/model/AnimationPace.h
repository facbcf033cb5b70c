#pragma once

#include <cmath>

namespace vorn {

/// How often a robot's animation moves its model. Every move has the window drawn again, and a 3D view drawn in
/// software costs many times the step itself; 30 moves a second are as smooth as these motions need.
class AnimationPace {
public:
    static constexpr double Interval = 1.0 / 30;

    /// Whether a move is due at this time. A little early counts, so that frames at 60 Hz move on every second one.
    bool Due(double now)
    {
        if (now - m_last < Interval - Slack)
            return false;
        m_last = now;
        return true;
    }

private:
    static constexpr double Slack = Interval / 4;

    double m_last = -INFINITY;
};

} // namespace vorn
