#include "manual/model/AnimationPace.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vorn {
namespace {

// How many of a second's frames move the model, at the rates that a loop may run at.
TEST(AnimationPace, MovesAtMostThirtyTimesASecondWhateverTheFrameRate)
{
    struct Case {
        double framesPerSecond;
        int moves;
    };
    for (const auto [framesPerSecond, moves] :
         {Case{60, 30}, Case{62.5, 30}, Case{144, 30}, Case{30, 30}, Case{25, 25}, Case{10, 10}}) {
        AnimationPace pace;
        int counted = 0;
        for (int frame = 0; frame < std::lround(framesPerSecond); ++frame)
            counted += pace.Due(frame / framesPerSecond);
        EXPECT_EQ(counted, moves) << framesPerSecond << " frames a second";
    }
}

} // namespace
} // namespace vorn
