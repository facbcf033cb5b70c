/*
 * Runs the whole app through long, repeated or idle use and reports memory, start time and
 * processor load. One benchmark tours the screens and overlays again and again and compares
 * resident memory after the first tour with that after the last. Another starts the app and a bare
 * window as separate programs and sets one against the other, and a third counts frames and
 * processor time while the settings screen is left alone. The goals that are ratios to the bare
 * window depend less on the speed or memory habits of the machine.
 */
#include "actions/media/RecordVideoPanel.h"
#include "actions/media/RecordingManager.h"
#include "app/ui/Stage.h"
#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"
#include "bench/Screens.h"
#include "bench/StartProgram.h"
#include "blocks/game/BlockGamePanel.h"
#include "harness/AppRig.h"
#include "manual/game/ManualGamePanel.h"
#include "manual/missions/MissionCatalogue.h"
#include "records/PartType.h"
#include "support/RealTime.h"

#include <benchmark/benchmark.h>

namespace vorn {
namespace {

using enum UIPanel;

/// Shows something from the home screen, draws it, and goes home again.
void Visit(AppRig& app, const std::function<void()>& show)
{
    show();
    app.Advance(3);
    // Grabbing forces a frame to be rendered at once, so what drawing the screen allocates is part
    // of the memory figures.
    Stage::Instance().Window().grabWindow();
    app.GoHome();
    RunEventLoop(std::chrono::milliseconds(1));
}

template <class Game>
void OpenFirstMission(UIPanel game, ProgramKind kind)
{
    // The mission is opened before the panel is shown, and front() needs a catalogue with at least
    // one mission of this kind.
    UIManager::Instance().GetPanel<Game>()->Open(MissionCatalogue::Missions(kind).front());
    UIManager::Instance().ShowPanel(game);
}

/// A second of film of the remote control, as far as the question whether to keep it.
void Film(AppRig& app)
{
    Open(ControlPanel);
    app.Advance(3);
    TipManager::Instance().NavBar().BtnClick("CameraBtn");
    app.Advance(0.5);
    // The vorn:: is needed: the using enum above brings in an enumerator of the same name, which
    // hides the class from an unqualified lookup.
    UIManager::Instance().GetPanel<vorn::RecordVideoPanel>()->StartRecord();
    // Faster, the encoder would fall behind, and its queue would fill up to the limit kept for a stalled machine.
    app.AdvanceInRealTime(1);
    UIManager::Instance().GetPanel<vorn::RecordVideoPanel>()->StopRecord();
    // Waits for the recording to be finished, so that the visit doesn't go home with the manager
    // still busy.
    if (!app.RunUntil([] { return !RecordingManager::Instance().IsBusy(); }))
        qFatal("The recording did not end");
}

/// Every screen that needs nothing chosen, both games, the recorders, and the overlays.
void Tour(AppRig& app)
{
    for (const UIPanel screen : Screens)
        Visit(app, [screen] { Open(screen); });
    Visit(app, [] { OpenFirstMission<vorn::ManualGamePanel>(UIPanel::ManualGamePanel, ProgramKind::Manual); });
    Visit(app, [] { OpenFirstMission<vorn::BlockGamePanel>(UIPanel::BlockGamePanel, ProgramKind::Block); });
    Visit(app, [&] { Film(app); });
    Visit(app, [] {
        Open(ActionsPanel);
        UIManager::Instance().ShowOverPanel(ActionsRecordVideoPanel);
    });

    TipManager& tips = TipManager::Instance();
    const MissionModel& mission = MissionCatalogue::Missions(ProgramKind::Manual).front();
    // Declared outside the lambdas because the last one fills it: the scope then lasts through its
    // own visit and ends when the tour returns. Placed earlier in the list, it would still be open
    // under the overlays after it.
    std::optional<WaitingScope> waiting;
    const std::vector<std::function<void()>> overlays{
        [&] { tips.ShowTips({.title = "Tips", .content = "Content"}); },
        [&] { tips.ShowTipsWithoutContent({.title = "Tips"}); },
        [&] { tips.ShowRobotStateTip({.title = "Tips"}); },
        [&] { tips.ShowActionTip(); },
        [&] {
            tips.OpenGetValuePlane({.range = {0, 9}});
        },
        [&] {
            tips.OpenGetBagValPanel({{}, Bytes(6), {}});
        },
        [&] { tips.ShowPassedMissionTipPanel(mission, 30'000, ProgramKind::Manual); },
        [&] { tips.ShowGetRankTipPanel(mission.GameKeyName, 0, ProgramKind::Manual); },
        [&] { tips.ShowPassedAllMissionTipPanel(); },
        [&] { tips.ShowAudioTipPlanel({}, {}); },
        [&] { tips.ShowActionPartTipPanel(PartType::Packsack, {}); },
        [&] {
            tips.ShowControlTutorialTipPanel({{{"ToActionBtn", "ToActionBtn", "TEXT_SP_HP_A1"}}});
        },
        [&] { tips.ShowTeachVideoTipPanel("1"); },
        [&] { tips.ShowNotificationTipPanel({{.name = "News", .tips_text = "Text"}}); },
        [&] { tips.ShowPermissionListPanel(); },
        [&] { tips.ShowPermissionListPanelCN(); },
        [&] { Toast("TEXT_AP_DeleteSucceed"); },
        [&] { waiting.emplace(); },
    };
    for (const auto& open : overlays)
        Visit(app, open);
    app.robot.ClearReceived();
}

void FiftyTrips(benchmark::State& state)
{
    // Reset before the app exists, so that the peak covers its launch but not the benchmarks that
    // ran earlier in this process.
    ResetPeakMemory();
    AppRig app;
    app.Launch();
    app.ConnectRobot();
    // The first tour stands outside the loop as the baseline, since it also pays for what is
    // loaded once and kept. With 50 iterations the last figure is taken after 51 tours.
    Tour(app);
    state.counters["MiB_after_first"] = ResidentMebibytes();
    for ([[maybe_unused]] const auto iteration : state)
        Tour(app);
    state.counters["MiB_after_last"] = ResidentMebibytes();
    state.counters["peak_to_bare"] = PeakMebibytes() / StartProgram("vorn-bare-window").peakMebibytes;
    state.SetLabel("goal: no growth, peak_to_bare at most 3");
}
BENCHMARK(FiftyTrips)->Iterations(50)->Unit(benchmark::kMillisecond);

void FirstFrameAfterStart(benchmark::State& state)
{
    // Starting from infinity lets the first measurement win. The fastest of the five starts is
    // kept for each program, which drops runs slowed by other work, so the two that form the ratio
    // may come from different iterations.
    double bare = INFINITY;
    double app = INFINITY;
    for ([[maybe_unused]] const auto iteration : state) {
        bare = std::min(bare, StartProgram("vorn-bare-window").milliseconds);
        app = std::min(app, StartProgram("vorn").milliseconds);
    }
    state.counters["app_ms"] = app;
    state.counters["to_bare"] = app / bare;
    state.SetLabel("goal: to_bare at most 2");
}
BENCHMARK(FirstFrameAfterStart)->Iterations(5)->Unit(benchmark::kMillisecond);

void SettingsAtRest(benchmark::State& state)
{
    AppRig app;
    app.Launch();
    Open(SettingPanel);
    app.Advance(2);
    // Until here time was simulated. From now on the loop follows the wall clock, and a second
    // passes uncounted so that the opening of the screen isn't taken for work at rest.
    app.loop.RunInRealTime();
    RunEventLoop(std::chrono::seconds(1));

    int frames = 0;
    // Serves as the context of the connection, which ends with it. Being declared after the app,
    // it goes first, so the lambda can't outlive the counter.
    const QObject listener;
    QObject::connect(&Stage::Instance().Window(), &QQuickWindow::frameSwapped, &listener, [&] { ++frames; });
    const std::clock_t before = std::clock();
    for ([[maybe_unused]] const auto iteration : state)
        RunEventLoop(std::chrono::seconds(1));
    // Processor time of the whole process, not elapsed time. Each iteration lasts about one
    // second, so 0.06 busy seconds over 3 iterations give 2 percent.
    const double busySeconds = static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
    state.counters["frames"] = frames;
    state.counters["percent_of_core"] = 100 * busySeconds / static_cast<double>(state.iterations());
    state.SetLabel("goal: no frames, percent_of_core under 2");
}
BENCHMARK(SettingsAtRest)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vorn
