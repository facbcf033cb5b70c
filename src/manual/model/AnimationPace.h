#pragma once

#include <cmath>

namespace vorn {

/// How often a robot's animation moves its model. Every move has the window drawn again, and a 3D view drawn in
/// software costs many times the step itself; about 30 moves a second are as smooth as these motions need.
///
/// The moves keep to the loop's frames: one on every so many frames, as many as come nearest to 1/30 s, so that the
/// gaps between them are even. A beat of their own would drift against the frames and now and then miss one. A frame
/// that comes late, as when drawing holds up the loop, moves once its time has come instead of waiting for the next.
class AnimationPace {
public:
    static constexpr double Interval = 1.0 / 30;

    /// Whether a move is due on this frame. Asked once on every frame of the loop, with the frame's time.
    bool Due(double now);

private:
    void Measure(double frameLength);
    bool IsDue(double now, double frameLength) const;

    double m_lastFrame = NAN;
    double m_lastMove = NAN;
    /// Smoothed, so that the loop's jitter doesn't change the count of frames between moves.
    double m_frameLength = NAN;
    int m_frameCount = 0;
    int m_framesPerMove = 1;
    int m_framesSinceMove = 0;
};

} // namespace vorn
