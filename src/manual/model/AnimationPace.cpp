#include "manual/model/AnimationPace.h"

#include <algorithm>

namespace vorn {
namespace {

// About how many of the last frames the smoothed length stands for.
constexpr int SmoothedFrames = 8;
// How far past halfway between two counts the frame length has to move before the count changes, in frames. Near
// halfway, the loop's jitter would otherwise change it back and forth.
constexpr double Hysteresis = 0.15;

} // namespace

bool AnimationPace::Due(double now)
{
    if (!std::isnan(m_lastFrame))
        Measure(now - m_lastFrame);
    m_lastFrame = now;
    ++m_framesSinceMove;
    // A stalled or late frame moves at once instead of waiting for the count, and the count starts again from it.
    const bool overdue = now - m_lastMove >= (m_framesPerMove + 0.5) * m_frameLength;
    if (!std::isnan(m_lastMove) && m_framesSinceMove < m_framesPerMove && !overdue)
        return false;
    m_lastMove = now;
    m_framesSinceMove = 0;
    return true;
}

void AnimationPace::Measure(double frameLength)
{
    if (frameLength <= 0)
        return;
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

} // namespace vorn
