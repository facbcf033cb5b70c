#include "app/ui/Stage.h"
#include "app/ui/UIManager.h"
#include "bench/Measure.h"
#include "engine/EnumName.h"
#include "harness/AppRig.h"
#include "support/RealTime.h"

#include <QCoreApplication>
#include <QProcess>
#include <private/qquickwindow_p.h>

#include <benchmark/benchmark.h>

namespace vorn {
namespace {

using enum UIPanel;

/// Those that need nothing chosen beforehand.
constexpr std::array Screens{SettingPanel,    ActionsPanel,       DownActionsPanel, ControlPanel, CustomProgramPanel,
                             ChooseGamePanel, ChooseMissionPanel, ManualPanel,      BlockPanel};

struct FirstFrame {
    double milliseconds = 0;
    double peakMebibytes = 0;
};

/// Starts a program from this one's directory, and listens for the scene graph's first timing report.
FirstFrame StartProgram(const QString& name)
{
    const QTemporaryDir data;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", data.path());
    environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);

    const double milliseconds = MillisecondsOf([&] {
        process.start(QCoreApplication::applicationDirPath() + '/' + name);
        for (QByteArray output; !output.contains("frame rendered"); output += process.readAll().toLower()) {
            if (!process.waitForReadyRead())
                qFatal("The program drew nothing");
        }
    });
    const FirstFrame result{milliseconds, PeakMebibytes(std::to_string(process.processId()))};
    process.kill();
    process.waitForFinished();
    return result;
}

/// Our own work: everything up to the drawing.
double Open(UIPanel screen)
{
    return MillisecondsOf([screen] {
        UIManager::Instance().ShowPanel(screen);
        QQuickWindowPrivate::get(&Stage::Instance().Window())->polishItems();
    });
}

void FiftyTrips(benchmark::State& state)
{
    ResetPeakMemory();
    AppRig app;
    app.Launch();
    app.ConnectRobot();
    const auto travel = [&] {
        for (const UIPanel screen : Screens) {
            Open(screen);
            app.Advance(3);
            Stage::Instance().Window().grabWindow();
            app.GoHome();
            RunEventLoop(std::chrono::milliseconds(1));
        }
        app.robot.ClearReceived();
    };
    travel();
    state.counters["MiB_after_first"] = ResidentMebibytes();
    for ([[maybe_unused]] const auto iteration : state)
        travel();
    state.counters["MiB_after_last"] = ResidentMebibytes();
    state.counters["peak_to_bare"] = PeakMebibytes() / StartProgram("vorn-bare-window").peakMebibytes;
    state.SetLabel("goal: no growth, peak_to_bare at most 3");
}
BENCHMARK(FiftyTrips)->Iterations(50)->Unit(benchmark::kMillisecond);

void FirstFrameAfterStart(benchmark::State& state)
{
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

void OpenScreen(benchmark::State& state)
{
    const UIPanel screen = Screens.at(state.range());
    AppRig app;
    app.Launch();
    app.ConnectRobot();
    state.counters["first_ms"] = Open(screen);
    for ([[maybe_unused]] const auto iteration : state) {
        app.Advance(3);
        app.GoHome();
        state.SetIterationTime(Open(screen) / 1000);
    }
    state.SetLabel(EnumName(screen).toStdString() + ", goal: under 16 ms, first_ms under 100");
}
BENCHMARK(OpenScreen)->DenseRange(0, Screens.size() - 1)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void SettingsAtRest(benchmark::State& state)
{
    AppRig app;
    app.Launch();
    Open(SettingPanel);
    app.Advance(2);
    app.loop.RunInRealTime();
    RunEventLoop(std::chrono::seconds(1));

    int frames = 0;
    const QObject listener;
    QObject::connect(&Stage::Instance().Window(), &QQuickWindow::frameSwapped, &listener, [&] { ++frames; });
    const std::clock_t before = std::clock();
    for ([[maybe_unused]] const auto iteration : state)
        RunEventLoop(std::chrono::seconds(1));
    const double busySeconds = static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
    state.counters["frames"] = frames;
    state.counters["percent_of_core"] = 100 * busySeconds / static_cast<double>(state.iterations());
    state.SetLabel("goal: no frames, percent_of_core under 2");
}
BENCHMARK(SettingsAtRest)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vorn
