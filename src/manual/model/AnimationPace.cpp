#include "manual/model/AnimationPace.h"

#include <algorithm>
#include <cmath>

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
    // Counted in mean frame lengths. On a steady loop the nearest whole count of frames moves and its jitter never
    // shifts a move, since the line lies far from every frame: half a frame before the middle of 1/30 s and that
    // count. A frame that drawing has held up past the line moves, rather than wait for a gap further from 1/30 s.
    const double exact = Interval / m_frameLength;
    const double counted = std::max(1.0, std::round(exact));
    if ((now - m_lastMove) / m_frameLength < (exact + counted) / 2 - 0.5)
        return false;
    m_lastMove = now;
    return true;
}

} // namespace vorn
