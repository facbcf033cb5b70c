#include "actions/download/DownCenter.h"
#include "actions/library/ActionsPanel.h"
#include "app/screens/settings/SettingPanel.h"
#include "app/ui/UIManager.h"
#include "bench/Measure.h"
#include "bench/StartProgram.h"
#include "engine/FreedMemory.h"
#include "engine/RoutineHost.h"
#include "harness/AppRig.h"
#include "records/Json.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace vorn {
namespace {

/// What is held, without the freed pages that glibc keeps for later.
double HeldMebibytes()
{
    FreedMemory::GiveBack();
    return ResidentMebibytes();
}

/// A round adds one row to a list and removes it again. What the rounds after the first leave is measured against a
/// bare window.
void MeasureRounds(benchmark::State& state, const std::function<void()>& round)
{
    round();
    const double first = HeldMebibytes();
    for ([[maybe_unused]] const auto iteration : state)
        round();
    const double growth = HeldMebibytes() - first;
    state.counters["MiB_growth"] = growth;
    state.counters["growth_to_bare"] = growth / StartProgram("vorn-bare-window").peakMebibytes;
    state.SetLabel("goal: growth_to_bare under 0.1");
}

/// Each screenshot holds a picture of 4 MiB.
void FeedbackScreenshots(benchmark::State& state)
{
    AppRig app;
    app.Launch();
    UIManager::Instance().ShowPanel(UIPanel::SettingPanel);
    FeedbackPage& form = *UIManager::Instance().GetPanel<SettingPanel>()->findChild<FeedbackPage*>();
    auto& tiles = *form.findChild<ObjectList*>();
    const QTemporaryDir directory;
    // The stand-in service would keep every upload, as the real one does.
    app.service.SetReply("/common/resource/amazon/upload/file", 200,
                         R"({"code":2000,"data":{"content":{"file_oss_id":"shot.jpg"}}})");
    app.system->imageToPick = directory.filePath("picked.png");
    QImage(":/assets/pictures/home-day.jpg").scaled(1024, 1024).save(app.system->imageToPick);

    MeasureRounds(state, [&] {
        form.AddTextures();
        if (!app.AdvanceUntil([&] { return tiles.Count() == 1; }))
            qFatal("No screenshot was added");
        form.RemoveTile(tiles.Rows<FeedbackTile>().first());
        app.Advance(0.1);
        app.service.ForgetRequests();
    });
}
BENCHMARK(FeedbackScreenshots)->Iterations(200)->Unit(benchmark::kMillisecond);

/// Each list of offers withdraws the last one's card, with its cover.
void WithdrawnDownloadCards(benchmark::State& state)
{
    AppRig app;
    app.Launch();
    UIManager::Instance().ShowPanel(UIPanel::ActionsPanel);
    DownCenter& shop = *UIManager::Instance().GetPanel<ActionsPanel>()->findChild<DownCenter*>();
    auto& cards = *shop.findChild<ObjectList*>();

    int offers = 0;
    MeasureRounds(state, [&] {
        const Json action{
            {"id", std::to_string(++offers)}, {"name", "Offer"}, {"cover_image_oss_id", "action-disco.jpg"}};
        app.service.SetReply("/server/appserver/Stunt", 200,
                             DumpJson({{"code", 2000}, {"data", {{"content", Json::array({action})}}}}));
        RoutineHost::Run(shop.Refresh());
        const auto hasCover = [&] { return cards.Count() == 1 && !cards.Rows<DownCenterItem>()[0]->Cover().isNull(); };
        if (!app.AdvanceUntil(hasCover))
            qFatal("No card was shown");
        app.Advance(0.1);
        app.service.ForgetRequests();
    });
}
BENCHMARK(WithdrawnDownloadCards)->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vorn
