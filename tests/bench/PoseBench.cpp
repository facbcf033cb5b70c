/*
 * Measures the pose editor and the home screen's 3D view: moving the joints, loading and saving a
 * program of 100 poses, and drawing frames. PoseEditor opens the editor in a running app, makes a
 * long program from one real snapshot, and saves and loads it through the file dictionary. Loading
 * is spread over steps of the frame loop, so it is judged by its longest step, the time for which
 * the app would stand still.
 */
#include "app/FileDicConfig.h"
#include "app/ui/Stage.h"
#include "app/ui/UIManager.h"
#include "bench/Measure.h"
#include "harness/AppRig.h"
#include "manual/editor/ManualPanel.h"

#include <benchmark/benchmark.h>

namespace vorn {
namespace {

constexpr int PoseCount = 100;

/// The editor in its window.
struct PoseEditor : AppRig {
    PoseEditor()
    {
        Launch();
        ConnectRobot();
        UIManager::Instance().ShowPanel(UIPanel::ManualPanel);
        Advance(5);
    }

    static ManualPanel& Panel() { return *UIManager::Instance().GetPanel<ManualPanel>(); }

    /// A program whose pictures are real snapshots, since they make up nearly all of a file.
    QByteArray LongProgram()
    {
        PoseScreen::Slot& slot = *Panel().Slots().first();
        slot.MClick();
        // The snapshot arrives some steps after the click. Save data taken before that would lack
        // the picture, and the file would be far too small.
        if (!RunUntil([&] { return !slot.Thumbnail().isNull(); }))
            qFatal("No snapshot was taken");
        return ManulDataInfo{{}, std::vector(PoseCount, slot.GetSaveData())}.ToJson();
    }

    /// Yields the longest step of the frame loop, in milliseconds.
    double Load(const QString& name)
    {
        // The name must have been stored by Save before; value() throws on an unknown one.
        const QString key = FileDicConfig::Instance().GetManualFileNameKey(name).value();
        QElapsedTimer step;
        step.start();
        Panel().LoadActionFile(key);
        // The call itself counts as the first step. If it takes 30 ms and the steps after it 12,
        // 45 and 8, the result is 45.
        double longest = Milliseconds(step);
        while (IsWaiting()) {
            step.start();
            loop.Step(1.0 / 60);
            longest = std::max(longest, Milliseconds(step));
        }
        if (Panel().Slots().size() < PoseCount)
            qFatal("The program didn't load");
        return longest;
    }

    static void Save(const QByteArray& text, const QString& name)
    {
        if (!FileDicConfig::Instance().AddManualFile(text, name, ActionType::Land))
            qFatal("The program wasn't saved");
    }
};

/// Every joint moves, with the view bound to the model.
void PoseShow(benchmark::State& state)
{
    // Not used again, but it keeps the app and its view alive, so that moving the model has
    // bindings to update.
    const PoseEditor editor;
    Pose pose{};
    for ([[maybe_unused]] const auto iteration : state) {
        // Runs through 1, 2, up to 19, then 0, so the angles differ from the last ones at each
        // iteration. Setting equal values could skip the work to be measured.
        pose.fill((pose[0] + 1) % 20);
        Vorn_MoveModel_Script::Instance().SetModelJointsAngle(pose);
    }
    state.SetLabel("goal: under 1 ms");
}
BENCHMARK(PoseShow)->Iterations(2000)->Unit(benchmark::kMillisecond);

void PoseLoadAndSave(benchmark::State& state)
{
    PoseEditor editor;
    // The long program is made and stored before the loop, outside the timing.
    PoseEditor::Save(editor.LongProgram(), "Long");
    for ([[maybe_unused]] const auto iteration : state) {
        state.counters["longest_load_step_ms"] = editor.Load("Long");
        QElapsedTimer saving;
        saving.start();
        // The text is produced inside the timed span, so save_ms covers writing the program out as
        // text as well as storing it. The other name leaves "Long" as it was.
        PoseEditor::Save(PoseEditor::Panel().ProgramText(), "Copy");
        state.counters["save_ms"] = Milliseconds(saving);
    }
    state.SetLabel("goal: each under 100 ms");
}
BENCHMARK(PoseLoadAndSave)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The home screen with its moving robot, at 1280 x 720.
void HomeFrames(benchmark::State& state)
{
    AppRig rig;
    rig.Launch();
    QQuickWindow& window = Stage::Instance().Window();
    window.resize(1280, 720);
    rig.Advance(2);
    int frames = 0;
    const QObject listener;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &listener, [&] { ++frames; });
    const auto drawOne = [&] {
        const int before = frames;
        // update() only requests a frame, so the loop runs until the swap has been counted. One
        // iteration is thus at least one frame on screen.
        window.update();
        if (!rig.RunUntil([&] { return frames > before; }))
            qFatal("Nothing was drawn");
    };
    drawOne(); // The first frame compiles the shaders.
    frames = 0;
    for ([[maybe_unused]] const auto iteration : state)
        drawOne();
    // The rate divides by wall time because of UseRealTime below: 90 frames in 3 seconds give 30.
    // Processor time would leave out the waiting and flatter the figure.
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.SetLabel("goal: at least 30 fps");
}
BENCHMARK(HomeFrames)->Iterations(90)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vorn
