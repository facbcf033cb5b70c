/*
 * Launches the app under different conditions and checks what is loaded, shown and logged on its
 * way to the main scene. The Shell fixture has already launched an app, so each test calls Quit
 * before it starts its own on the same loop and platform. Most then step the loop until
 * IsOnMainScene says that the logo is over.
 */
#include "Shell.h"
#include "app/PersistentManager.h"
#include "app/screens/LogoControlScript.h"
#include "app/ui/Stage.h"
#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"
#include "blocks/editor/VisualJointTipScript.h"
#include "manual/model/Vorn_MoveModel_Script.h"
#include "programs/Features.h"
#include "records/FileHelper.h"
#include "support/IdlePlayer.h"

#include <QLoggingCategory>

namespace vorn {
namespace {

TEST_F(Shell, TheRobotsScenesLoadOnlyAfterConsentAndOneByOne)
{
    Quit();
    // Without the stored settings AgreePolicy is false again, which holds both scenes back during
    // the five seconds below.
    ASSERT_TRUE(FileHelper::DelFile(system->DataDirectory() + "/AppSetting.json"));
    Launch(Window::None, Install::New);
    Advance(5);
    EXPECT_FALSE(Vorn_MoveModel_Script::Exists() || VisualJointTipScript::Exists());

    PersistentManager::Instance().AppSetting.AgreePolicy = true;
    // One step loads one scene, so the second is still missing here and comes with the next step.
    loop.Step();
    EXPECT_TRUE(Vorn_MoveModel_Script::Exists());
    EXPECT_FALSE(VisualJointTipScript::Exists());
    loop.Step();
    EXPECT_TRUE(VisualJointTipScript::Exists());
}

TEST_F(Shell, TheMainSceneLoadsDuringTheLogoAndOpensWhenTheVideoIsOver)
{
    struct Row {
        const char* name;
        /// In seconds from the launch; negative for never.
        double begins;
        double ends;
        void (*end)(VideoPlayer&);
        double opens;
    };
    const auto finish = [](VideoPlayer& video) { video.Finished.Raise(); };
    const auto fail = [](VideoPlayer& video) { video.Failed.Raise(VideoError::LoadFailed); };
    // A video that begins but doesn't end is cut off 4 seconds after its beginning, so at 5 + 4 =
    // 9. One that never begins is given up at 10. A failure at 0.2 still leaves the logo up until
    // 0.5.
    const std::array rows{
        Row{"plays to its end", 0.3, 1.7, finish, 1.7},
        Row{"begins late, after a slow first frame, and never ends", 5, -1, finish, 5 + 4},
        Row{"never begins", -1, -1, finish, 10},
        Row{"can't be played", -1, 0.2, fail, 0.5},
    };
    for (const Row& row : rows) {
        Quit();
        sounds = {};
        // Set when the app asks the platform for its player; the loop below raises that player's
        // events through it.
        IdlePlayer* video = nullptr;
        platform.makeVideoPlayer = [&video] {
            auto made = std::make_unique<IdlePlayer>();
            video = made.get();
            return made;
        };
        const double launch = Clock::Now();
        const App app(loop, platform, config, RegisterFeatures);
        loop.Step();
        LogoControlScript::Instance().PlayOn(nullptr);
        bool hasBegun = false;
        bool hasEnded = false;
        // The limit of 12 seconds lies past the latest expected opening, 10, so a scene that never
        // opens fails the check below instead of looping for ever.
        for (double since = 0; !app.IsOnMainScene() && since < 12; since = Clock::Now() - launch) {
            // The condition stays true once the time is reached; the exchange lets the event be
            // raised just once.
            if (row.begins >= 0 && since >= row.begins && !std::exchange(hasBegun, true))
                video->MetadataReady.Raise();
            if (row.ends >= 0 && since >= row.ends && !std::exchange(hasEnded, true))
                row.end(*video);
            // The UI must be loaded behind the logo by now, but with no panel and no music yet.
            if (since > 0.55) {
                ASSERT_TRUE(UIManager::Exists()) << row.name;
                EXPECT_FALSE(UIManager::Instance().GetTopPanel() || sounds.isMusicPlaying) << row.name;
            }
            loop.Step();
        }
        EXPECT_NEAR(Clock::Now() - launch, row.opens, 0.05) << row.name;
        loop.Step();
        EXPECT_EQ(TopPanel(), UIPanel::MainPanel) << row.name;
    }
}

TEST_F(Shell, WhatIsMadeOrOpenedDuringTheLogoIsDrawnOnTheMainScene)
{
    Quit();
    platform.makeVideoPlayer = [] { return std::make_unique<IdlePlayer>(); };
    App app(loop, platform, config, RegisterFeatures);
    QQuickItem& canvas = app.OpenWindow().Canvas();
    while (!UIManager::Exists())
        loop.Step();
    ASSERT_FALSE(app.IsOnMainScene());
    // Made here but opened after the scene change, while the tip is opened before it. Both must
    // end up on the window's canvas.
    UIManager::Instance().GetPanel(UIPanel::SettingPanel);
    TipManager::Instance().ShowTips({.title = "during the logo"});

    while (!app.IsOnMainScene())
        loop.Step();
    EXPECT_TRUE(Stage::FindItem(&canvas, "TipsPanel"));
    UIManager::Instance().ShowOverPanel(UIPanel::SettingPanel);
    EXPECT_TRUE(Stage::FindItem(&canvas, "SettingPanel"));
}

TEST_F(Shell, TheStartLineComesOnceTheHomeScreenIsShown)
{
    Quit();
    // Static because a Qt message handler is a plain function pointer, so the lambda can't capture
    // a local list.
    static QStringList lines;
    QLoggingCategory::setFilterRules("vorn.start.info=true");
    const QtMessageHandler outer =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { lines << text; });
    for (const bool hasHome : {false, true}) {
        SCOPED_TRACE(hasHome ? "with a home screen" : "without one");
        lines.clear();
        // The empty function registers no features, so the main scene is reached without a home
        // screen and the line must not appear.
        const App app(
            loop, platform, config, hasHome ? RegisterFeatures : [] {});
        while (!app.IsOnMainScene())
            loop.Step();
        loop.Step();
        EXPECT_EQ(lines.count("On the home screen"), hasHome ? 1 : 0);
    }
    qInstallMessageHandler(outer);
    QLoggingCategory::setFilterRules({});
}

} // namespace
} // namespace vorn
