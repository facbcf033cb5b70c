#include "manual/model/AnimationPace.h"

#include <algorithm>

namespace vorn {
namespace {

// About how many of the last frames the frame length stands for.
constexpr int SmoothedFrames = 8;
// A longer frame is a stall, or a pause between two animations, not the loop's pace.
constexpr double LongestFrame = 0.1;

} // namespace

bool AnimationPace::Due(double now)
{
    const double frameLength = now - m_lastFrame;
    m_lastFrame = now;
    if (frameLength <= LongestFrame) {
        m_frameCount = std::min(m_frameCount + 1, SmoothedFrames);
        m_frameLength += (frameLength - m_frameLength) / m_frameCount;
    }
    // Moves if this frame is nearer 1/30 s after the last move than the next, about a frame length later, would be.
    if (now - m_lastMove < Interval - m_frameLength / 2)
        return false;
    m_lastMove = now;
    return true;
}

} // namespace vorn
