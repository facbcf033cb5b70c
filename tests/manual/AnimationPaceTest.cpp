#include "manual/model/AnimationPace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <random>
#include <ranges>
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

/// The last of `frameCount` frames that breaks a beat of one move every `framesPerMove`: a move that comes another
/// number of frames after the one before, or the end, if the moves stop before it. -1 if none does.
int LastOffBeat(const std::vector<int>& moves, int framesPerMove, int frameCount)
{
    if (moves.empty() || frameCount - moves.back() > framesPerMove)
        return frameCount;
    for (auto i = std::ssize(moves) - 1; i > 0; --i) {
        if (moves[i] - moves[i - 1] != framesPerMove)
            return moves[i];
    }
    return -1;
}

// The moves come on the count of frames whose gap is nearest 1/30 s, so that the gaps between them are all the same:
// at 16 ms a beat of 1/30 s of its own would come a frame late every 12 moves. At 21 ms two frames (42 ms) are
// nearer than one; from 22.5 ms two would be late, and one is nearer.
TEST(AnimationPace, MovesOnTheCountOfFramesNearestItsInterval)
{
    struct Case {
        double periodMs;
        double jitterMs;
        int framesPerMove;
    };
    for (const auto [periodMs, jitterMs, framesPerMove] : {
             Case{7, 0, 5},
             Case{1000.0 / 144, 0, 5},
             Case{1000.0 / 144, 1.5, 5},
             Case{1000.0 / 120, 0, 4},
             Case{10, 0, 3},
             Case{12.5, 0, 3},
             Case{14, 0, 2},
             Case{16, 0, 2},
             Case{1000.0 / 60, 0, 2},
             Case{17, 0, 2},
             Case{16, 5, 2},
             Case{1000.0 / 60, 5, 2},
             Case{17, 5, 2},
             Case{20, 0, 2},
             Case{21, 0, 2},
             Case{21, 2, 2},
             Case{22.5, 2, 1},
             Case{20, 3, 2},
             Case{24, 3, 1},
             Case{22.5, 0, 1},
             Case{24, 0, 1},
             Case{1000.0 / 30, 5, 1},
             Case{40, 0, 1},
             Case{100, 0, 1},
         }) {
        AnimationPace pace;
        const int frameCount = 5 * static_cast<int>(1000 / periodMs);
        const std::vector<int> moves = Moves(pace, Frames(0, periodMs, jitterMs, frameCount));
        EXPECT_EQ(moves.empty() ? -1 : moves.front(), 0) << periodMs << " ms";
        // Jittery frames take a few to measure.
        const int settled = jitterMs > 0 ? static_cast<int>(250 / periodMs) : 1;
        EXPECT_LT(LastOffBeat(moves, framesPerMove, frameCount), settled) << periodMs << " ms, jitter " << jitterMs;
    }
}

// A loop that changes its rate is followed within half a second, whichever way it changes. A stalled frame, or a
// pause between two animations, moves at once and changes nothing else.
TEST(AnimationPace, FollowsTheLoopThroughAChangeOfRateAndAStall)
{
    struct Case {
        double fromMs;
        double toMs;
        int framesPerMove;
    };
    for (const auto [fromMs, toMs, framesPerMove] : {
             Case{16, 24, 1},
             Case{16, 40, 1},
             Case{21, 24, 1},
             Case{24, 16, 2},
             Case{24, 21, 2},
             Case{40, 21, 2},
             Case{1000.0 / 30, 20.5, 2},
             Case{40, 7, 5},
             Case{7, 16, 2},
         }) {
        AnimationPace pace;
        Moves(pace, Frames(0, fromMs, 0, static_cast<int>(2000 / fromMs)));
        const int frameCount = static_cast<int>(2000 / toMs);
        const std::vector<int> moves = Moves(pace, Frames(2000, toMs, 0, frameCount));
        EXPECT_LT(LastOffBeat(moves, framesPerMove, frameCount), 500 / toMs) << fromMs << " to " << toMs << " ms";
    }

    AnimationPace pace;
    EXPECT_EQ(LastOffBeat(Moves(pace, Frames(0, 16, 2, 100)), 2, 100), -1);
    const std::vector<int> moves = Moves(pace, Frames(1900, 16, 2, 100));
    EXPECT_EQ(moves.empty() ? -1 : moves.front(), 0) << "after a stall of 0.3 s";
    EXPECT_EQ(LastOffBeat(moves, 2, 100), -1) << "after a stall of 0.3 s";
}

/// The moves of a loop that drawing holds up.
struct Drawn {
    static constexpr double SpanMs = 10'000;
    /// Between two moves of one animation, in milliseconds.
    std::vector<double> gaps;
    int moves = 0;

    double MovesPerSecond() const { return 1000 * moves / SpanMs; }
    double LatePercent() const
    {
        return 100.0 * static_cast<double>(std::ranges::count_if(gaps, [](double gap) { return gap >= 45; })) /
               static_cast<double>(gaps.size());
    }
};

// A loop on a 16 ms timer that waits while the window draws, as when both share a thread: each move
// has the window drawn 5 ms later, for `drawMs()`. As Qt's timers do, a frame too late to keep the timer's schedule
// starts a new one. One pace moves, or a new one for each animation of `animationMs`, which first sets its start (so
// that the window is drawn) and asks its pace from the next frame on.
template <class Drawing>
Drawn WhileDrawing(Drawing drawMs, double animationMs = INFINITY)
{
    constexpr double TimerMs = 16;
    constexpr double DrawAfterMs = 5;
    std::optional<AnimationPace> pace;
    double animationStart = -INFINITY;
    double lastMove = NAN;
    double drawStart = -INFINITY;
    double drawEnd = -INFINITY;
    Drawn result;
    for (double due = 0; due < Drawn::SpanMs;) {
        const double now = due < drawStart ? due : std::max(due, drawEnd);
        due += TimerMs;
        if (due < now)
            due = now + TimerMs;
        bool draws = true;
        if (now - animationStart >= animationMs) {
            pace.emplace();
            animationStart = now;
            lastMove = NAN;
        } else if (pace->Due(now / 1000)) {
            if (!std::isnan(lastMove))
                result.gaps.push_back(now - lastMove);
            lastMove = now;
            ++result.moves;
        } else {
            draws = false;
        }
        if (draws) {
            drawStart = now + DrawAfterMs;
            drawEnd = drawStart + drawMs();
        }
    }
    return result;
}

// A move doesn't wait for a frame that the drawing has pushed back by a whole period: 22 to 40 moves a second come
// and hardly a gap comes a frame late, however long the drawing takes; drawings that all take the same time leave
// even gaps, no longer than the drawing makes them. So too when each animation has a new pace, whose first frame
// follows a draw.
TEST(AnimationPace, KeepsItsGapsWhileDrawingHoldsTheLoopUp)
{
    const auto expectPace = [](const Drawn& drawn, const testing::Message& what) {
        EXPECT_GE(drawn.MovesPerSecond(), 22) << what;
        EXPECT_LE(drawn.MovesPerSecond(), 40) << what;
        EXPECT_LT(drawn.LatePercent(), 2) << what;
    };
    std::minstd_rand random(7);
    std::uniform_real_distribution<double> anyDrawMs(5, 35);
    for (const double animationMs : {double{INFINITY}, 1000.0}) {
        const char* const paces = animationMs == INFINITY ? ", one pace" : ", a pace for each second";
        for (const double drawMs : {5.0, 15.0, 20.0, 22.0, 24.0, 26.0, 27.0, 30.0, 35.0}) {
            const testing::Message what = testing::Message() << "drawn in " << drawMs << " ms" << paces;
            const Drawn drawn = WhileDrawing([drawMs] { return drawMs; }, animationMs);
            ASSERT_GT(drawn.gaps.size(), 10U) << what;
            expectPace(drawn, what);
            EXPECT_LE(std::ranges::max(drawn.gaps), std::max(32.0, 5 + drawMs) + 0.5) << what;
            if (animationMs == INFINITY) {
                // Once the first few frames have been measured.
                const auto [shortest, longest] = std::ranges::minmax(drawn.gaps | std::views::drop(10));
                EXPECT_LT(longest - shortest, 0.5) << what;
            }
        }
        expectPace(WhileDrawing([&] { return anyDrawMs(random); }, animationMs), testing::Message()
                                                                                     << "drawn in 5 to 35 ms" << paces);
    }
}

} // namespace
} // namespace vorn
