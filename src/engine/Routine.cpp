/*
 * Makes the waits that routines pause on, each a frame phase and a test that is repeated in that
 * phase until it holds. Both forms of Until() are routines themselves and loop over NextFrame().
 */
#include "engine/Routine.h"

#include "engine/FrameLoop.h"

namespace vorn {

Wait Seconds(double seconds)
{
    // The margin keeps rounding in the sum of frame lengths from costing a frame.
    return {FramePhase::Update, [end = Clock::Now() + seconds - 1e-9] { return Clock::Now() >= end; }};
}

Wait Frames(int count)
{
    const FrameLoop& loop = FrameLoop::Instance();
    // The end is fixed at the call: made in frame 100, Frames(3) is over in frame 103.
    return {FramePhase::Update, [&loop, end = loop.FrameCount() + count] { return loop.FrameCount() >= end; }};
}

Wait NextFrame()
{
    return Frames(1);
}

Wait EndOfFrame()
{
    return {FramePhase::EndOfFrame, [] { return true; }};
}

Routine Until(std::function<bool()> condition)
{
    while (!condition())
        co_await NextFrame();
}

Task<bool> Until(std::function<bool()> condition, double timeout)
{
    const double start = Clock::Now();
    while (!condition()) {
        if (Clock::Now() - start > timeout)
            co_return false;
        co_await NextFrame();
    }
    co_return true;
}

} // namespace vorn
