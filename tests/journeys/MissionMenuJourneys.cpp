/*
 * Walks through the mission menus: the card carousel, the popups after a pass, the leaderboard and
 * the pose preview. Passing is simulated by reporting a result straight to the mission progress,
 * so no game has to be played. A simulated service answers the leaderboard requests and can be
 * taken down or given set replies. Because requests finish later, the tests wait for the service
 * before they look at what a popup shows. The last test takes pictures of the same screens in
 * every language.
 */
#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"
#include "harness/ScreenGallery.h"
#include "manual/missions/GetRankTipPanel.h"
#include "manual/missions/MissionCatalogue.h"
#include "manual/missions/MissionDetialPanel.h"
#include "manual/missions/MissionProgress.h"
#include "manual/missions/SnapScroll.h"

namespace vorn {
namespace {

using enum ProgramKind;
using MissionCatalogue::Missions;

constexpr auto TopListPath = "/server/gameserver/query/game/rank";
constexpr auto OwnRankPath = "/server/gameserver/query/my/rank";

void OpenCarousel(Journey& journey, const QString& button)
{
    UIManager::Instance().ShowPanel(UIPanel::ChooseGamePanel);
    journey.Tap(button);
}

// The short advance lets a request begin. Without it the wait could find nothing pending and end
// at once. A failed assertion here leaves just this function, so the calling test goes on.
void AwaitService(Journey& journey)
{
    journey.Advance(0.2);
    ASSERT_TRUE(journey.AdvanceUntil([] { return !AppRig::IsWaiting(); }));
}

/// Does what a game does when its mission is won.
void Pass(Journey& journey, ProgramKind kind, int index)
{
    UIManager::Instance().ShowPanel(UIPanel::CompleteActionPanel);
    // The 31'000 is a time in milliseconds and appears on the leaderboard as 0:31.
    MissionProgress::Pass(Missions(kind)[index], 31'000, kind);
    UIManager::Instance().ClosePanel();
    AwaitService(journey);
}

class MissionMenus : public Journey {
public:
    MissionMenus()
    {
        Launch();
        ConnectRobot();
    }

    // Needs the popup of a passed mission to be open, and hands back the newest toast as the
    // outcome. A refused name leaves the popup open, so several names can be tried in a row.
    QString Upload(const QString& name)
    {
        Get("userNameInput").setProperty("text", name);
        Tap("confirmBtn");
        AwaitService(*this);
        return toasts.last();
    }
};

TEST(LeaderboardTime, ShowsHoursOnlyFromTheSixtyFirstMinute)
{
    // Zero stands for no time at all, and parts of a second are dropped. 3'659'999 ms is 3659
    // whole seconds and still reads 60:59; one millisecond more switches to hours, with the
    // minutes left unpadded. 7'384'000 ms is 2 h, 3 min and 4 s.
    const std::pair<qint64, QString> cases[] = {{0, "-"},
                                                {999, "0:00"},
                                                {59'999, "0:59"},
                                                {61'000, "1:01"},
                                                {3'659'999, "60:59"},
                                                {3'660'000, "1:1:00"},
                                                {7'384'000, "2:3:04"}};
    for (const auto& [milliseconds, text] : cases)
        EXPECT_EQ(GetRankTipPanel::RevertToTime(milliseconds), text);
}

TEST_F(MissionMenus, TheCarouselSettlesOnTheNearestCard)
{
    SnapScroll motion(nullptr);
    motion.SetCardCount(9);
    // Nine cards have eight gaps between them, so a position in cards is divided by 8 to get the
    // scroll fraction. 3.55 settles on 4 and the tie at 2.5 on 2. A position before the first card
    // keeps the index at 2, while one past the end gives the last index, 8.
    for (const auto& [cards, index] : {std::pair(3.55, 4), {2.5, 2}, {-1, 2}, {12, 8}}) {
        motion.Scrolled(cards / 8, true);
        EXPECT_EQ(motion.CurrentIndex(), index) << cards;
    }

    OpenCarousel(*this, "BlockBtn");
    const QPoint middle = PointOf(Get("BM0"));
    // The next card is let go 60 pixels off the middle and has to glide there by itself. The drag
    // must not count as a tap that opens the mission.
    Drag(PointOf(Get("BM1")), middle + QPoint(60, 0));
    Advance(3);
    EXPECT_EQ(TopPanel(), UIPanel::ChooseMissionPanel);
    EXPECT_NEAR(PointOf(Get("BM1")).x(), middle.x(), 1);
    // The counter starts at one while the cards' names start at zero, so BM1 is shown as 002.
    EXPECT_EQ(Get("Text").property("markup").toString(), "002<size=20>/010</size>");
}

TEST_F(MissionMenus, APassGoesOnTheLeaderboardAndOpensTheNextCard)
{
    OpenCarousel(*this, "CustomizeBtn");
    // The second card is still locked, so tapping it leaves the carousel on top.
    TapAt(PointOf(Get("MM1")));
    EXPECT_EQ(TopPanel(), UIPanel::ChooseMissionPanel);
    Tap("MM0/GradeBtn");
    EXPECT_EQ(toasts.last(), qtTrId("TEXT_CMP_UnPassMission"));

    Pass(*this, Manual, 0);
    EXPECT_TRUE(TextOf("percentText").contains("80%"));
    EXPECT_EQ(Upload(""), qtTrId("TEXT_PMTP_UsernameNotNull"));
    EXPECT_EQ(Upload("me@home"), qtTrId("HttpCode4001"));
    EXPECT_EQ(Upload("Pip"), qtTrId("HttpCode4001"));
    EXPECT_EQ(Upload("Juno"), qtTrId("TEXT_PMTP_UploadSuccess"));
    EXPECT_FALSE(IsShown("MM1/lockShadow"));

    Restart();
    ConnectRobot();
    OpenCarousel(*this, "CustomizeBtn");
    // After the restart this state comes from storage. One pass opens just the next card, and the
    // third remains locked.
    EXPECT_TRUE(IsShown("MM0/passedMark") && !IsShown("MM1/lockShadow") && IsShown("MM2/lockShadow"));
    Tap("MM0/GradeBtn");
    // The rows and the player's own rank arrive after the popup has opened, so both are awaited
    // together.
    ASSERT_TRUE(AdvanceUntil([&] { return Get("rows").property("count") == 6 && TextOf("ownRow/rank") == "2"; }));
    EXPECT_EQ(TextOf("ownRow/userName"), "Juno");
    EXPECT_EQ(TextOf("ownRow/time"), "0:31");
}

TEST_F(MissionMenus, AllCanBePassedWithoutTheService)
{
    service.SetDown(true);
    OpenCarousel(*this, "BlockBtn");
    for (int index = 0; index < MissionCatalogue::MissionCount; ++index) {
        EXPECT_FALSE(IsShown("PassedAllMissionTipPanel"));
        Pass(*this, Block, index);
        // One attempt is enough to show that a failed upload neither loses the pass nor blocks the
        // following missions.
        if (index == 0) {
            EXPECT_EQ(Upload("Juno"), qtTrId("TEXT_PAP_UploadFailed"));
        }
        Tap("cancelBtn");
    }
    EXPECT_TRUE(IsShown("PassedAllMissionTipPanel"));
    Restart();
    // The list holds an entry for each open card, passed or not. Passing the tenth mission must
    // not add an eleventh entry, and the manual list keeps the single entry that it starts with.
    ASSERT_EQ(MissionProgress::Grades(Block).size(), 10u);
    EXPECT_EQ(MissionProgress::Grades(Block).back().AudioKeyNames, Missions(Block).back().AudioKeyNames);
    EXPECT_EQ(MissionProgress::Grades(Manual).size(), 1u);
}

TEST_F(MissionMenus, TheLeaderboardSaysWhetherItIsEmptyOrCouldNotBeHad)
{
    service.SetReply(TopListPath, 200, R"({"code":2000,"msg":"success","data":{"content":[]}})");
    TipManager::Instance().ShowGetRankTipPanel("MM0", 0, Manual);
    // While the answer is still outstanding the board must not claim to be empty.
    EXPECT_FALSE(IsShown("empty"));
    AwaitService(*this);
    EXPECT_TRUE(IsShown("empty") && !IsShown("failed"));
    Tap("CloseBtn");

    // The set reply is removed so that the outage alone decides what the popup shows.
    service.ClearReply(TopListPath);
    service.SetDown(true);
    TipManager::Instance().ShowGetRankTipPanel("MM0", 0, Manual);
    AwaitService(*this);
    EXPECT_TRUE(IsShown("failed") && !IsShown("empty"));
}

TEST_F(MissionMenus, AReplyForAClosedPopupOnlyEndsTheWaiting)
{
    // The popup is closed while its request is under way. The late reply must not go on to ask for
    // the player's own rank, but it still has to end the waiting.
    TipManager::Instance().ShowGetRankTipPanel("MM0", 0, Manual)->Close();
    AwaitService(*this);
    EXPECT_TRUE(service.Requests(OwnRankPath).empty());
    TipManager::Instance().ShowPassedMissionTipPanel(Missions(Manual)[0], 1000, Manual)->Close();
    AwaitService(*this);
}

TEST_F(MissionMenus, ThePreviewStepsAndLoopsThroughThePoses)
{
    // An entry for index 1 opens the second card without passing the first mission.
    MissionProgress::Grades(Manual).push_back({.Index = 1});
    OpenCarousel(*this, "CustomizeBtn");
    TapAt(PointOf(Get("MM1")));
    auto& preview = *UIManager::Instance().GetPanel<MissionDetialPanel>();
    // The tag reads like "3<size=20>/3</size>", so the text before the first angle bracket is the
    // number of the current pose.
    const auto pose = [&] { return preview.ProgressTag().section('<', 0, 0).toInt(); };
    EXPECT_EQ(TextOf("m_title"), "Big Wave");
    EXPECT_TRUE(Get("LeftBtn").isEnabled() && Get("RightBtn").isEnabled());
    // Stepping left from the first pose wraps round to the last of three.
    Tap("LeftBtn");
    EXPECT_EQ(pose(), 3);
    Tap("LoopPlayBtn");
    EXPECT_FALSE(IsShown("LeftBtn"));
    // The loop starts again from pose 1 although the preview stood on 3. Each advance is just long
    // enough for one change of pose.
    for (const int expected : {1, 2, 3, 1}) {
        EXPECT_EQ(pose(), expected);
        Advance(2.2);
    }
    Tap("OncePlayBtn");
    Advance(5);
    Tap("RightBtn");
    // The last round of the loop ended on pose 2 and playing once stays on that pose, so one step
    // to the right gives 3.
    EXPECT_EQ(pose(), 3);
    EXPECT_FALSE(preview.SetBlockMissionData({.MissionData = "{"}));

    // With a single pose there is nowhere to step to.
    ASSERT_TRUE(preview.SetManualMissionData(Missions(Manual)[0]));
    Settle();
    EXPECT_EQ(preview.ProgressTag(), "1<size=20>/1</size>");
    EXPECT_FALSE(Get("LeftBtn").isEnabled() || Get("RightBtn").isEnabled());
}

TEST_F(ScreenGallery, MissionMenus)
{
    Launch();
    ConnectRobot();
    // The body runs once per language, so each popup is closed and the set replies are cleared
    // before the next round begins.
    InEveryLanguage([&] {
        UIManager::Instance().ShowPanel(UIPanel::ChooseGamePanel);
        Inspect("missions-menu");
        Tap("BlockBtn");
        Pass(*this, Block, 0);
        Inspect("missions-passed");
        Tap("cancelBtn");
        Inspect("missions-carousel");
        Tap("BM0/GradeBtn");
        AwaitService(*this);
        Inspect("missions-leaderboard");
        Tap("CloseBtn");
        // A board that nobody has entered yet.
        service.SetReply(TopListPath, 200, R"({"code":2000,"data":{"content":[]}})");
        service.SetReply(OwnRankPath, 200, R"({"code":2000,"data":{"ranking":1}})");
        TipManager::Instance().ShowGetRankTipPanel("BM0", 0, Block);
        AwaitService(*this);
        Inspect("missions-leaderboard-empty");
        Tap("CloseBtn");
        service.ClearReply(TopListPath);
        service.ClearReply(OwnRankPath);
        TipManager::Instance().ShowPassedAllMissionTipPanel();
        Inspect("missions-all-passed");
        Tap("confirmBtn");
        // The longest instructions.
        ASSERT_TRUE(UIManager::Instance().GetPanel<MissionDetialPanel>()->SetBlockMissionData(Missions(Block)[9]));
        UIManager::Instance().ShowPanel(UIPanel::MissionDetialPanel);
        Inspect("missions-preview");
        ASSERT_TRUE(UIManager::Instance().GetPanel<MissionDetialPanel>()->SetManualMissionData(Missions(Manual)[0]));
        Inspect("missions-preview-single-pose");
    });
}

} // namespace
} // namespace vorn
