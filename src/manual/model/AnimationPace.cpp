#include "manual/model/AnimationPace.h"

#include <algorithm>

namespace vorn {
namespace {

// About how many of the last frames the smoothed length stands for.
constexpr int SmoothedFrames = 8;
// How far past halfway between two counts the frame length has to move before the count changes, in frames. Near
// halfway, the loop's jitter would otherwise change it back and forth.
constexpr double Hysteresis = 0.15;
// A frame this much longer than usual was held up, as by the drawing that the last move caused.
constexpr double HeldUp = 1.3;
// How early a move may come by the clock, in frames.
constexpr double Tolerance = 0.2;

} // namespace

bool AnimationPace::Due(double now)
{
    const double frameLength = now - m_lastFrame;
    if (frameLength > 0)
        Measure(frameLength);
    m_lastFrame = now;
    ++m_framesSinceMove;
    if (!IsDue(now, frameLength))
        return false;
    m_lastMove = now;
    m_framesSinceMove = 0;
    return true;
}

void AnimationPace::Measure(double frameLength)
{
    // The mean of the frames so far, then of about the last few. A long frame counts as twice the mean at most: one
    // stall moves it little, and a loop that has slowed down is still followed within a few frames.
    m_frameCount = std::min(m_frameCount + 1, SmoothedFrames);
    if (m_frameCount == 1)
        m_frameLength = frameLength;
    else
        m_frameLength += (std::min(frameLength, 2 * m_frameLength) - m_frameLength) / m_frameCount;
    const double ideal = Interval / m_frameLength;
    if (std::abs(ideal - m_framesPerMove) > 0.5 + Hysteresis)
        m_framesPerMove = std::max(1, static_cast<int>(std::lround(ideal)));
}

bool AnimationPace::IsDue(double now, double frameLength) const
{
    if (std::isnan(m_lastMove))
        return true;
    const double sinceMove = now - m_lastMove;
    // By the clock: once the counted frames' time has passed, or 1/30 s if that is shorter. This moves on a frame that
    // comes late, as after a stall or when drawing holds up the loop, whose timer then starts its schedule afresh.
    if (sinceMove >= std::min(Interval, m_framesPerMove * m_frameLength) - Tolerance * m_frameLength)
        return true;
    // By the count, while the frames keep their pace: their jitter then doesn't shift the moves by a frame.
    return m_framesSinceMove >= m_framesPerMove && frameLength <= HeldUp * m_frameLength &&
           sinceMove >= (m_framesPerMove - 0.5) * m_frameLength;
}

} // namespace vorn
