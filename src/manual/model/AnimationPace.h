#pragma once

#include <cmath>

namespace vorn {

/// How often a robot's animation moves its model. Every move has the window drawn again, and a 3D view drawn in
/// software costs many times the step itself; about 30 moves a second are as smooth as these motions need.
///
/// A move comes on the count of the loop's frames nearest 1/30 s after the last one, counted in mean frame lengths:
/// on a steady loop every so many frames, whatever its jitter, so that the gaps are even, and on a frame that drawing
/// has held up, if waiting for the next would leave a gap further from 1/30 s. Kept for as long as the view it paces,
/// so that each animation starts with the loop's frame length already measured.
class AnimationPace {
public:
    static constexpr double Interval = 1.0 / 30;

    /// Whether a move is due on this frame. Asked once on every frame while an animation runs, with the frame's time.
    bool Due(double now);

private:
    double m_lastFrame = -INFINITY;
    double m_lastMove = -INFINITY;
    /// The mean of the last few frames, which the loop's jitter moves little.
    double m_frameLength = 0;
    int m_frameCount = 0;
};

} // namespace vorn
