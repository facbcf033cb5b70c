/*
 * Measures what recording a video costs, as time per frame and as memory over a long take. Studio
 * brings the app to a running recording without a window. One benchmark then steps it at the
 * camera's pace and times just the steps, and the other runs it as fast as it can and reads
 * resident memory twice.
 */
#include "actions/media/RecordVideoPanel.h"
#include "actions/media/RecordingManager.h"
#include "app/ui/UIManager.h"
#include "bench/Measure.h"
#include "harness/AppRig.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace vorn {
namespace {

/// The recording screen, recording at 1280 x 720.
struct Studio : AppRig {
    Studio()
    {
        Launch(Window::None);
        UIManager::Instance().ShowRecordVideoPanel(UIPanel::RecordVideoPanel);
        Advance(1);
        UIManager::Instance().GetPanel<RecordVideoPanel>()->StartRecord();
        Advance(1);
    }
};

/// Every step brings a new camera picture, whose simulation is counted too. The limit is 4 ms.
void RecordedFrame(benchmark::State& state, ScreenOrientation orientation)
{
    Studio studio;
    const std::chrono::duration<double> interval(1.0 / studio.world.capture->frameRate);
    studio.world.capture->orientation = orientation;
    for ([[maybe_unused]] const auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        // One step advances the app by one camera interval, 1/30 s at 30 frames per second. Only
        // this call enters the manual time.
        studio.loop.Step(interval.count());
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // Sleeps until one interval after the step began, not for a whole interval: after a 3 ms
        // step at 30 frames per second, about 30 ms remain. Without this pace the encoder could
        // fall behind.
        std::this_thread::sleep_until(start + interval);
    }
    // If the recording had stopped along the way, the times would belong to steps without any
    // encoding.
    if (!RecordingManager::Instance().IsBusy())
        state.SkipWithError("nothing was recorded");
    state.SetLabel("goal: under 4 ms");
}
BENCHMARK_CAPTURE(RecordedFrame, Upright, ScreenOrientation::LandscapeLeft)
    ->Iterations(90)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RecordedFrame, Turned, ScreenOrientation::LandscapeRight)
    ->Iterations(90)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// Faster than real time, so that the encoder falls behind and its queue is full throughout.
void RecordingMemory(benchmark::State& state)
{
    Studio studio;
    for ([[maybe_unused]] const auto iteration : state) {
        studio.Advance(20);
        // Read early as the baseline. The second reading follows 95 simulated seconds later, so
        // the difference between the two is the growth.
        state.counters["MiB_at_20s"] = ResidentMebibytes();
        studio.Advance(95);
        state.counters["MiB_at_115s"] = ResidentMebibytes();
    }
    if (!RecordingManager::Instance().IsBusy())
        state.SkipWithError("nothing was recorded");
    state.SetLabel("goal: no growth");
}
BENCHMARK(RecordingMemory)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace vorn
