#include "app/ui/TipManager.h"
#include "harness/ScreenGallery.h"

namespace vorn {
namespace {

using testing::ElementsAre;

TutorialRequest HomeTour(std::function<void(int)> onStep, TutorialRequest::Advance advance)
{
    return {{{"ToActionBtn", "ToActionBtn", "TEXT_SP_HP_A1"},
             {"SettingBtn", "SettingBtn", "TEXT_ConnectRobot", true},
             {"NoSuchItem", "NoSuchItem", "TEXT_Warning"}},
            std::move(onStep),
            advance};
}

TEST_F(Journey, ATutorialAdvancesOnlyOnTheLitItemAndEndsWithTheStepCount)
{
    Launch();
    std::vector<int> steps;
    TipManager::Instance().ShowControlTutorialTipPanel(
        HomeTour([&](int step) { steps.push_back(step); }, TutorialRequest::Advance::TapHighlight));
    Tap("SettingBtn");
    EXPECT_THAT(steps, ElementsAre(0));
    Tap("ToActionBtn");
    Tap("SettingBtn");
    TapAt({5, 5});
    EXPECT_THAT(steps, ElementsAre(0, 1, 2, 3));
    EXPECT_FALSE(IsShown("TutorialTipPanel"));
    EXPECT_EQ(TopPanel(), UIPanel::MainPanel);
}

TEST_F(ScreenGallery, Tutorial)
{
    Launch();
    InEveryLanguage([&] {
        TipManager::Instance().ShowControlTutorialTipPanel(HomeTour({}, TutorialRequest::Advance::TapAnywhere));
        for (int step = 1; step <= 3; ++step) {
            Inspect(QString("tutorial-%1").arg(step));
            TapAt({5, 5});
        }
    });
}

} // namespace
} // namespace vorn
