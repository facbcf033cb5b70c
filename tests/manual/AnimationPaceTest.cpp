#include "manual/model/AnimationPace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace vorn {
namespace {

/// The frames, by number, on which the pace moves.
std::vector<int> Moves(AnimationPace& pace, const std::vector<double>& frameTimes)
{
    std::vector<int> moves;
    for (int frame = 0; frame < std::ssize(frameTimes); ++frame) {
        if (pace.Due(frameTimes[frame]))
            moves.push_back(frame);
    }
    return moves;
}

/// Frames `period` apart, each late by up to `jitter`, as a loop's timer gives them: their times in seconds, from
/// arguments in milliseconds.
std::vector<double> Frames(double start, double period, double jitter, int count)
{
    std::minstd_rand random(7);
    std::uniform_real_distribution<double> lateness(0, jitter);
    std::vector<double> times;
    for (int frame = 0; frame < count; ++frame)
        times.push_back((start + frame * period + lateness(random)) / 1000);
    return times;
}

/// The last move that doesn't come `framesPerMove` frames after the one before, or -1.
int LastUneven(const std::vector<int>& moves, int framesPerMove)
{
    for (auto i = std::ssize(moves) - 1; i > 0; --i) {
        if (moves[i] - moves[i - 1] != framesPerMove)
            return moves[i];
    }
    return -1;
}

// The moves come on every so many of the loop's frames, as near 1/30 s apart as the loop allows, so that the gaps
// between them are all the same: at 16 ms a beat of 1/30 s of its own would come a frame late every 12 moves.
TEST(AnimationPace, MovesOnEvenlySpacedFramesWhateverTheLoopsPeriod)
{
    struct Case {
        double periodMs;
        double jitterMs;
        int framesPerMove;
    };
    for (const auto [periodMs, jitterMs, framesPerMove] : {
             Case{16, 0, 2},
             Case{1000.0 / 60, 0, 2},
             Case{17, 0, 2},
             Case{16, 5, 2},
             Case{1000.0 / 60, 5, 2},
             Case{17, 5, 2},
             Case{1000.0 / 144, 0, 5},
             Case{1000.0 / 144, 1.5, 5},
             Case{1000.0 / 120, 0, 4},
             Case{10, 0, 3},
             Case{12.5, 0, 3},
             Case{20, 0, 2},
             Case{25, 0, 1},
             Case{1000.0 / 30, 5, 1},
             Case{100, 0, 1},
         }) {
        AnimationPace pace;
        const std::vector<int> moves =
            Moves(pace, Frames(0, periodMs, jitterMs, 5 * static_cast<int>(1000 / periodMs)));
        EXPECT_EQ(moves.front(), 0) << periodMs << " ms";
        // Jittery frames take a few to measure.
        const int settled = jitterMs > 0 ? static_cast<int>(250 / periodMs) : 1;
        EXPECT_LT(LastUneven(moves, framesPerMove), settled) << periodMs << " ms, jitter " << jitterMs;
    }
}

// A loop on a 16 ms timer that waits while the window draws, as when both share a thread: each move has the window
// drawn 5 ms later, for `drawMs()`. As Qt's timers do, a frame too late to keep the timer's schedule starts a new one.
// Gives the gaps between the moves, in milliseconds, after the first few.
template <class Drawing>
std::vector<double> GapsWhileDrawing(Drawing drawMs)
{
    constexpr double TimerMs = 16;
    constexpr double DrawAfterMs = 5;
    AnimationPace pace;
    std::vector<double> moves;
    double due = 0;
    double drawStart = -INFINITY;
    double drawEnd = -INFINITY;
    while (moves.size() < 200) {
        const double now = due < drawStart ? due : std::max(due, drawEnd);
        due += TimerMs;
        if (due < now)
            due = now + TimerMs;
        if (pace.Due(now / 1000)) {
            moves.push_back(now);
            drawStart = now + DrawAfterMs;
            drawEnd = drawStart + drawMs();
        }
    }
    std::vector<double> gaps;
    for (std::size_t i = 10; i < moves.size(); ++i)
        gaps.push_back(moves[i] - moves[i - 1]);
    return gaps;
}

// A move doesn't wait for a frame that the drawing has pushed back by a whole period: the gaps stay even and no
// longer than the drawing makes them, and with drawings that take more or less time no gap comes a frame late.
TEST(AnimationPace, KeepsItsGapsWhileDrawingHoldsTheLoopUp)
{
    for (const double drawMs : {5.0, 20.0, 24.0, 27.0, 30.0, 35.0}) {
        const auto [shortest, longest] = std::ranges::minmax(GapsWhileDrawing([drawMs] { return drawMs; }));
        EXPECT_LT(longest - shortest, 0.5) << "drawn in " << drawMs << " ms";
        EXPECT_LE(longest, std::max(32.0, 5 + drawMs) + 0.5) << "drawn in " << drawMs << " ms";
    }
    std::minstd_rand random(7);
    std::uniform_real_distribution<double> drawMs(14, 32);
    EXPECT_LT(std::ranges::max(GapsWhileDrawing([&] { return drawMs(random); })), 45) << "drawn in 14 to 32 ms";
}

// A stalled frame moves at once, and the moves keep their spacing from it; a loop that slows down for good is
// followed within a few frames, and so is one that speeds up again.
TEST(AnimationPace, FollowsTheLoopThroughAStallAndAChangeOfRate)
{
    AnimationPace pace;
    EXPECT_EQ(LastUneven(Moves(pace, Frames(0, 16, 2, 100)), 2), -1);

    std::vector<int> moves = Moves(pace, Frames(1900, 16, 2, 100));
    EXPECT_EQ(moves.front(), 0) << "after a stall of 0.3 s";
    EXPECT_EQ(LastUneven(moves, 2), -1) << "after a stall of 0.3 s";

    EXPECT_LT(LastUneven(Moves(pace, Frames(4000, 40, 2, 50)), 1), 8) << "at 25 frames a second";
    EXPECT_LT(LastUneven(Moves(pace, Frames(6000, 1000.0 / 60, 2, 100)), 2), 20) << "back at 60 frames a second";
}

} // namespace
} // namespace vorn
