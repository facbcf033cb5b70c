/*
 * Runs the developers' test scenes inside the whole app and checks them by what they show and what
 * they log. Open starts the app when it isn't running, returns to the menu and enters a scene by
 * its button, so one test can walk through several scenes. Settings and service faults have to be
 * in place before the first Open.
 */
#include "app/ui/UIManager.h"
#include "devtests/TestMenu.h"
#include "devtests/lists/InfinityScrollList.h"
#include "devtests/lists/TestPanel1.h"
#include "devtests/video/TestVideoPlayers.h"
#include "devtests/video/VideoManager.h"
#include "harness/ScreenGallery.h"

namespace vorn {
namespace {

using testing::ElementsAre;

class TestScenes : public ScreenGallery {
protected:
    TestScenes()
    {
        // Captures the fixture, not the settings' present values, so a test can still edit them
        // before the launch.
        registerMore = [this] { TestMenu::Register(settings); };
    }

    template <class Scene = TestScene>
    Scene& Open(const QString& name)
    {
        if (!UIManager::Exists())
            Launch();
        // The menu's buttons are out of reach while another scene is open.
        if (IsShown("BackBtn"))
            Tap("BackBtn");
        Tap(name + "Btn");
        // The cast is unchecked: the caller must name the type that belongs to the scene.
        return *static_cast<Scene*>(static_cast<TestMenu*>(UIManager::Instance().GetTopPanel())->Scene());
    }

    TestSettings settings = TestSettings::AllAt(service.BaseUrl());
};

TEST_F(TestScenes, ScreenGallery)
{
    Launch();
    Inspect("devtests-menu");
    // The names come from the menu itself, so a new scene is visited without a change here.
    for (const QString& name : TestMenu::SceneNames()) {
        Open(name);
        EXPECT_TRUE(IsShown(name));
        Inspect("devtests-" + name);
    }
}

TEST_F(TestScenes, TheScriptsLogWhatTheyFind)
{
    Open("TestSkipSequence");
    EXPECT_THAT(log.Lines().last(5), ElementsAre("0", "0", "1", "2", "3"));

    Open("TestLink");
    TapAt(PointOf(Get("linkText"), {0.9, 0.4}));
    EXPECT_THAT(log.Lines().last(3), ElementsAre("1", "GetLinkID : 12", "GetLinkText : the second link"));
    // A tap beside every link logs -1 in place of an index.
    TapAt(PointOf(Get("linkText"), {0.45, 0.5}));
    EXPECT_EQ(log.Lines().last(), "-1");

    Open("UseAssetAddressTest");
    for (const Qt::Key key : {Qt::Key_Q, Qt::Key_A, Qt::Key_W}) {
        PressKey(key);
        // Gives each key's work a few frames, so that the lines come in the order of the keys.
        Advance(0.1);
    }
    EXPECT_THAT(log.Lines().last(3), ElementsAre("Greeting", "Hello from a text asset.\n", "123"));

    Open("WebRequestTest");
    Advance(0.1);
    EXPECT_EQ(log.Lines().last(), "2");
    EXPECT_EQ(service.Requests("/op/getOVlist_v2").at(0).Text("type_name"), "长音频");
}

TEST_F(TestScenes, BadSettingsAreOnlyLogged)
{
    // All of this precedes the first Open, which launches the app.
    settings.videoUrls.clear();
    settings.assetAddress = "nowhere";
    service.SetDown(true);
    for (const char* name : {"TestVideoController", "VideoManager", "WebRequestTest", "UseAssetAddressTest"}) {
        Open(name);
        PressKey(Qt::Key_Q);
        Advance(2.5);
    }
    EXPECT_EQ(log.Count("The list has no video"), 4);
    EXPECT_EQ(log.Count("Asset for nowhere failed to load."), 1);
}

TEST_F(TestScenes, ThePlayersPlay)
{
    // Belongs to the scene, so it isn't used after the next Open has left that scene.
    const VideoPlayer& player = Open<PlayerScene>("TestVideoController").Player();
    ASSERT_TRUE(RunUntil([&] { return player.CurrentTime() > 0; }));
    Tap("beforeBtn");
    EXPECT_EQ(log.Count("/3.mp4"), 1);
    Open("TestVideoPlayer");
    EXPECT_TRUE(RunUntil([&] { return log.Count("资源地址OK") == 1; }));
}

TEST_F(TestScenes, TheFeedTurnsItsPageBeyondThirtyPerCent)
{
    settings.videoUrls.clear();
    const auto& pages = Open<VideoManager>("VideoManager").Pages();
    // A positive share drags upwards by that part of the feed's height, and the second that
    // follows lets the pages come to rest.
    const auto swipe = [&](qreal share) {
        Drag(PointOf(Get("feed")), PointOf(Get("feed"), {0.5, 0.5 - share}));
        Advance(1);
        return QList{pages[0]->Position(), pages[1]->Position(), pages[2]->Position()};
    };
    const qreal top = VideoManager::TopPos();
    EXPECT_THAT(swipe(0.29), ElementsAre(top, 0, -top));
    // Three pages serve the whole feed. Page 2 moves up into view, page 1 goes above it, and page
    // 0 wraps round from above to below. At 0.29 they all fell back.
    EXPECT_THAT(swipe(0.31), ElementsAre(-top, top, 0));
    EXPECT_THAT(swipe(0.4), ElementsAre(0, -top, top));
    EXPECT_THAT(swipe(-0.4), ElementsAre(-top, top, 0));
}

TEST_F(TestScenes, TheListsReuseTheirRows)
{
    Open("TestPanel");
    // Half of row 50 is scrolled off, and the view then reaches into row 55.
    Get("Scroll View").setProperty("contentY", 96 * 50.5);
    EXPECT_EQ(TextOf("50/Text"), "数据50");
    EXPECT_TRUE(IsShown("55") && !IsShown("56") && !IsShown("49"));
    Get("Scroll View").setProperty("contentY", 0);
    EXPECT_TRUE(IsShown("0") && IsShown("5") && !IsShown("6"));

    ObjectList rows;
    InfinityScrollList few(rows);
    few.Init(10, 6, 4, [](TestRow&, int) {});
    few.OnValueChanged(1000);
    EXPECT_EQ(rows.Count(), 4);

    const auto& items = Open<TestPanel1>("TestPanel1").Items();
    // The front card changes between 0.68 and 0.72 of a card's width, and the last case scrolls
    // back.
    for (const auto& [cards, first] : {std::pair(0.68, "0"), {0.72, "1"}, {1.72, "2"}, {1.0, "1"}}) {
        Get("Scroll View").setProperty("contentX", cards * TestPanel1::m_itemWidth);
        EXPECT_EQ(items.front()->Text(), first) << cards;
    }
}

TEST_F(TestScenes, TheCarouselSnapsAndOpensTheVideoPage)
{
    Open("TestPanel4");
    Drag(PointOf(Get("2/number")), PointOf(Get("0/number")));
    Advance(2);
    // Cards are named from 0 and labelled from 1.
    EXPECT_EQ(TextOf("label"), "3/10");
    EXPECT_EQ(TextOf("2/number"), "0003");
    Tap("2/videoBtn");
    EXPECT_EQ(TopPanel(), UIPanel::PlayVideoPanel);
}

} // namespace
} // namespace vorn
