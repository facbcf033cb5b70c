#include "app/FileDicConfig.h"
#include "app/PersistentManager.h"
#include "app/ui/Stage.h"
#include "app/ui/UIManager.h"
#include "harness/AppRig.h"
#include "manual/editor/ManualPanel.h"
#include "manual/game/ManualGamePanel.h"
#include "manual/missions/MissionCatalogue.h"
#include "manual/missions/MissionDetialPanel.h"
#include "manual/missions/MissionPoses.h"
#include "manual/model/Vorn_MoveModel_Script.h"
#include "records/ManualProgram.h"
#include "support/RealTime.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <fstream>
#include <unistd.h>

namespace vorn {
namespace {

constexpr auto Warmup = std::chrono::seconds(2);
constexpr auto Span = std::chrono::seconds(3);
// Steady moves leave about 33 ms between two frames drawn; a move that misses its frame of the loop leaves 48.
constexpr auto LateGap = std::chrono::milliseconds(45);
// A longer gap is a pause between two moves, such as the hold of each pose, with nothing to draw.
constexpr auto Pause = std::chrono::milliseconds(500);

/// What a window costs while it is left alone.
struct Rest {
    double cores = 0;
    double fps = 0;
    int gaps = 0;
    int lateGaps = 0;

    Rest& operator+=(const Rest& other)
    {
        cores += other.cores;
        fps += other.fps;
        gaps += other.gaps;
        lateGaps += other.lateGaps;
        return *this;
    }

    double LatePercent() const { return gaps > 0 ? 100.0 * lateGaps / gaps : 0; }
};

/// Processor seconds of a process and all its threads, from the kernel.
double ProcessorSeconds(qint64 process)
{
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string field;
    // The name in field 2 has no spaces here; user and system time are fields 14 and 15.
    for (int i = 1; i < 14; ++i)
        stat >> field;
    double user = 0;
    double system = 0;
    stat >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double Seconds(std::chrono::steady_clock::duration span)
{
    return std::chrono::duration<double>(span).count();
}

/// The bare 3D window, in a process of its own with the same render loop, counting the frames that it reports.
Rest BareAtRest()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QCoreApplication::applicationDirPath() + "/vorn-bare-3d");
    if (!process.waitForReadyRead(30'000))
        qFatal("The bare window drew nothing");
    // Its reports wait in the pipe until they are read, so they are read all along.
    const auto framesUntil = [&](std::chrono::steady_clock::time_point end) {
        int frames = 0;
        while (std::chrono::steady_clock::now() < end) {
            process.waitForReadyRead(50);
            frames += static_cast<int>(process.readAll().count("frame rendered"));
        }
        return frames;
    };
    framesUntil(std::chrono::steady_clock::now() + Warmup);
    const double before = ProcessorSeconds(process.processId());
    const auto start = std::chrono::steady_clock::now();
    const int frames = framesUntil(start + Span);
    const double seconds = Seconds(std::chrono::steady_clock::now() - start);
    const Rest rest{(ProcessorSeconds(process.processId()) - before) / seconds, frames / seconds};
    process.kill();
    process.waitForFinished();
    return rest;
}

/// This process while its frame loop runs by the wall clock.
Rest AppAtRest()
{
    // The bare window has just left, and uncovered this one.
    RunEventLoop(std::chrono::milliseconds(500));
    int frames = 0;
    int gaps = 0;
    int lateGaps = 0;
    QElapsedTimer sinceFrame;
    const QObject listener;
    QObject::connect(&Stage::Instance().Window(), &QQuickWindow::frameSwapped, &listener, [&] {
        ++frames;
        if (const std::chrono::nanoseconds gap(sinceFrame.nsecsElapsed()); sinceFrame.isValid() && gap < Pause) {
            ++gaps;
            lateGaps += gap >= LateGap ? 1 : 0;
        }
        sinceFrame.start();
    });
    const double before = ProcessorSeconds(QCoreApplication::applicationPid());
    const auto start = std::chrono::steady_clock::now();
    RunEventLoop(Span);
    const double seconds = Seconds(std::chrono::steady_clock::now() - start);
    return {(ProcessorSeconds(QCoreApplication::applicationPid()) - before) / seconds, frames / seconds, gaps,
            lateGaps};
}

/// Sets up a screen at 1920 x 1080, then measures it and the bare window by turns. Gives the screen's sum.
Rest MeasureAtRest(benchmark::State& state, const std::function<void(AppRig&)>& setUp, const char* goal)
{
    AppRig app;
    app.Launch();
    QQuickWindow& window = Stage::Instance().Window();
    window.resize(1920, 1080);
    setUp(app);
    app.loop.RunInRealTime();
    RunEventLoop(Warmup);

    Rest bare;
    Rest ours;
    for ([[maybe_unused]] const auto iteration : state) {
        bare += BareAtRest();
        ours += AppAtRest();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["cores"] = ours.cores / n;
    state.counters["fps"] = ours.fps / n;
    state.counters["bare_cores"] = bare.cores / n;
    state.counters["bare_fps"] = bare.fps / n;
    state.counters["to_bare"] = ours.cores / bare.cores;
    // On a crowded machine both draw as often as they get the time, and what a frame costs tells more.
    if (ours.fps > 0)
        state.counters["frame_ms"] = 1000 * ours.cores / ours.fps;
    state.counters["bare_frame_ms"] = 1000 * bare.cores / bare.fps;
    state.SetLabel(goal);
    return ours;
}

void HomeAtRest(benchmark::State& state)
{
    const bool connected = state.range() == 1;
    const Rest rest = MeasureAtRest(
        state,
        [connected](AppRig& app) {
            if (connected)
                app.ConnectRobot();
            app.Advance(3);
        },
        connected ? "connected, goal: to_bare at most 1, fps at least 30"
                  : "goal: to_bare at most 1, fps at least 30, late_pct under 2");
    state.counters["late_pct"] = rest.LatePercent();
}
BENCHMARK(HomeAtRest)->DenseRange(0, 1)->Iterations(3)->Unit(benchmark::kMillisecond);

/// The pose editor with a program playing on the robot, for longer than it is measured.
void PlayInPoseEditor(AppRig& app)
{
    constexpr int PoseCount = 90; // of about 0.8 s each
    UIManager::Instance().ShowPanel(UIPanel::ManualPanel);
    ManulDataInfo program;
    for (int pose = 0; pose < PoseCount; ++pose) {
        program.ManualSaveInfo.emplace_back();
        program.ManualSaveInfo.back().JointData[16] = pose % 2 ? 90 : -90;
    }
    FileDicConfig& store = FileDicConfig::Instance();
    if (!store.AddManualFile(program.ToJson(), "At rest", ActionType::Land))
        qFatal("The program could not be stored");
    auto& editor = *UIManager::Instance().GetPanel<ManualPanel>();
    if (!app.AdvanceUntil([] { return !AppRig::IsWaiting(); }))
        qFatal("The editor did not start");
    editor.LoadActionFile(store.GetManualFileDicWithActionType().back().first);
    if (!app.AdvanceUntil([&] {
            return std::ranges::count_if(editor.Slots(), [](const auto* slot) { return slot->MData().has_value(); }) ==
                   PoseCount;
        }))
        qFatal("The program did not load");
    editor.HeadBtnClick("PlayBtn");
    if (!app.AdvanceUntil([&] { return app.robot.IsPlaying(); }))
        qFatal("The program did not play");
}

/// The moves with which the pose game shows each pose that it asks for, one after another: from rest to the first pose,
/// from that to the next, and back to rest after the last, each a second's move and then a second's hold.
Routine ShowPoses(MissionPoses::Poses poses)
{
    poses.insert(poses.begin(), std::vector<int>(PosableJointCount));
    for (std::size_t next = 1;; ++next) {
        const std::vector<int>& from = poses[(next - 1) % poses.size()];
        const std::vector<int>& to = poses[next % poses.size()];
        co_await Vorn_MoveModel_Script::Instance().RobotOnceAnim(from, to, 40, 10);
    }
}

void ShowMovesInPoseGame(AppRig&)
{
    PersistentManager::Instance().AppSetting.isFirstManualGame = false;
    const MissionModel& mission = MissionCatalogue::Missions(ProgramKind::Manual).front();
    auto& game = *UIManager::Instance().GetPanel<ManualGamePanel>();
    game.Open(mission);
    UIManager::Instance().ShowPanel(UIPanel::ManualGamePanel);
    game.StartRoutine(ShowPoses(MissionPoses::OfManualMission(mission)));
}

/// The other screens that show the robot, with it moving where it can and still where it should be.
void RobotScreenAtRest(benchmark::State& state)
{
    const auto preview = [](bool looping) {
        auto& panel = *UIManager::Instance().GetPanel<MissionDetialPanel>();
        if (!panel.SetManualMissionData(MissionCatalogue::Missions(ProgramKind::Manual)[1]))
            qFatal("No mission to preview");
        UIManager::Instance().ShowPanel(UIPanel::MissionDetialPanel);
        if (looping)
            panel.BtnClick("LoopPlayBtn");
    };
    const std::array<std::pair<const char*, std::function<void(AppRig&)>>, 6> screens{{
        {"missions preview looping, goal: to_bare at most 1, fps 30 while it moves between its holds, late_pct under 2",
         [&](AppRig&) { preview(true); }},
        {"pose game moving, goal: to_bare at most 1, fps 30 while it moves between its holds, late_pct under 2",
         ShowMovesInPoseGame},
        {"missions preview, goal: no frames", [&](AppRig&) { preview(false); }},
        {"pose editor, goal: no frames", [](AppRig&) { UIManager::Instance().ShowPanel(UIPanel::ManualPanel); }},
        {"pose editor while a program plays, goal: no frames", PlayInPoseEditor},
        {"remote control, goal: no frames", [](AppRig&) { UIManager::Instance().ShowPanel(UIPanel::ControlPanel); }},
    }};
    const auto& [goal, show] = screens.at(state.range());
    const Rest rest = MeasureAtRest(
        state,
        [&show](AppRig& app) {
            app.ConnectRobot();
            show(app);
            app.Advance(5);
        },
        goal);
    // The first two move steadily between their holds.
    if (state.range() < 2)
        state.counters["late_pct"] = rest.LatePercent();
}
BENCHMARK(RobotScreenAtRest)->DenseRange(0, 5)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vorn
