/*
 * Times opening the actions panel with 200 action names in the dictionary, from the call that
 * shows it through the polish pass that comes before rendering; the way back home is left out of
 * the time.
 */
#include "app/ui/Stage.h"
#include "app/ui/UIManager.h"
#include "harness/AppRig.h"
#include "link/BLEController.h"

#include <private/qquickwindow_p.h>

#include <benchmark/benchmark.h>

namespace vorn {
namespace {

/// From the tap on the home screen up to the drawing.
void OpenActionLibrary(benchmark::State& state)
{
    AppRig app;
    app.Launch();
    app.ConnectRobot();
    ActionNameDic& names = BLEController::Instance().GetActionNameDic();
    // Counts on from the names already in both lists: with 30 present the loop adds 170.
    for (qint64 i = names[ActionType::Land].size() + names[ActionType::Rack].size(); i < state.range(0); ++i)
        names[ActionType::Land].append("Action " + QString::number(i));

    for (auto _ : state) {
        UIManager::Instance().ShowPanel(UIPanel::ActionsPanel);
        QQuickWindowPrivate::get(Stage::Instance().Canvas().window())->polishItems();
        state.PauseTiming();
        app.GoHome();
        state.ResumeTiming();
    }
    state.SetLabel("goal: under 100 ms");
}
BENCHMARK(OpenActionLibrary)->Arg(200)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vorn
