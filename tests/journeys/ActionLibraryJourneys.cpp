/*
 * Drives the action library through its user interface against a simulated robot and a scripted
 * service, and checks what taps send, show or store. Steps go by object name: a tap starts work,
 * the simulated clock runs until the app stops waiting, and then the robot's command log, the
 * toasts and the rows are compared. Log, toasts and scripted replies carry over within a test, so
 * they are cleared or set just before the step they belong to. The gallery tests at the end walk
 * the same screens in each language and take pictures.
 */
#include "actions/library/ActionsPanel.h"
#include "app/FileDicConfig.h"
#include "app/ui/UIManager.h"
#include "harness/ScreenGallery.h"
#include "i18n/LanguageDataManager.h"
#include "link/RobotText.h"
#include "sim/robot/StockActions.h"

namespace vorn {
namespace {

using enum CommandType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

const QString ListPath = "/server/appserver/Stunt";
const QString FileUrlPath = "/common/resource/amazon/file/url";

class ActionLibrary : public Journey {
protected:
    // "Terrain" stands under both types but makes one row, and that row is a flight action, so the
    // list starts with three rows, not four. The counts below build on this: 1 behind the flight
    // filter, 3 again once an added program is deleted, 1 after two deletions.
    ActionLibrary()
    {
        Launch();
        ConnectRobot();
        // Few enough to be in view together.
        BLEController::Instance().GetActionNameDic() = {{ActionType::Land, {"你好", "Attack", "Terrain"}},
                                                        {ActionType::Rack, {"Terrain"}}};
    }

    static ActionList& List() { return UIManager::Instance().GetPanel<ActionsPanel>()->Actions(); }
    static QString Text(const QString& key) { return LanguageDataManager::GetUIValue(key); }

    // Waits on the simulated clock until the app is no longer busy, then 0.3 s more for what still
    // moves on the screen. A failed ASSERT leaves only this helper, and the test goes on with its
    // next line.
    void TapAndWait(const QString& path)
    {
        Tap(path);
        ASSERT_TRUE(AdvanceUntil([] { return !IsWaiting(); }));
        Advance(0.3);
    }

    // Empties the log after the entry's own commands, so that tests can ask for an empty log or
    // count from Received()[0].
    void Enter()
    {
        TapAndWait("ToActionBtn");
        robot.ClearReceived();
    }

    // Makes the service list a single card, then opens the downloads. The reply has to be set
    // before the tap that asks for it. Mode 1 leads to the folder Action/land and mode 2 to
    // Action/rack: Spin.sh with mode 2 ends up as Action/rack/Spin.sh.
    void Offer(const QString& fileName, int mode)
    {
        const Json action{{"id", "1"},
                          {"name", "Offer"},
                          {"action_file_name", fileName},
                          {"action_oss_id", "action-disco.sh"},
                          {"mode", mode}};
        service.SetReply(ListPath, 200, DumpJson({{"code", 2000}, {"data", {{"content", Json::array({action})}}}}));
        TapAndWait("DownloadBtn");
    }

    // Returns when the progress panel is gone, which holds after a success, a failure and a
    // refusal alike, so the caller has to check the outcome.
    void Download(const QString& card)
    {
        TapAndWait(card);
        Tap("downloadBtn");
        ASSERT_TRUE(AdvanceUntil([&] { return !IsShown("downloadingPanel"); }));
    }
};

TEST_F(ActionLibrary, EntersFiltersAndLeaves)
{
    TapAndWait("ToActionBtn");
    ASSERT_THAT(robot.ReceivedTypes(), ElementsAre(CloseMicrophone, EnterActionPanel, GetRobotState));
    EXPECT_NEAR(robot.Received()[1].time - robot.Received()[0].time, 0.5, 0.06);
    EXPECT_NEAR(robot.Received()[2].time - robot.Received()[1].time, 2, 0.06);

    TapAndWait("SkyBtn");
    EXPECT_TRUE(IsShown("Terrain/skySign"));
    EXPECT_EQ(Get("myAciontContent").property("count"), 1);

    robot.ClearReceived();
    TapAndWait("BackBtn");
    EXPECT_THAT(robot.ReceivedTypes(), ElementsAre(StopMove, OpenMicrophone));
}

TEST_F(ActionLibrary, TheHelpOpensAtTheFirstTapOnceTheEntryIsOver)
{
    Tap("ToActionBtn");
    // One second falls inside the entry, whose commands alone are spread over 2.5 s.
    Advance(1);
    ASSERT_TRUE(IsWaiting());
    const QPoint help = PointOf(Get("ActionsPanel/HelpBtn"));
    TapAt(help);
    EXPECT_FALSE(IsShown("ActionTipPanel")) << "the entry holds the screen";
    ASSERT_TRUE(AdvanceUntil([] { return !IsWaiting(); }));
    TapAt(help);
    EXPECT_TRUE(IsShown("ActionTipPanel"));
}

TEST_F(ActionLibrary, PlaysOneActionAtATimeToItsEnd)
{
    Enter();
    TapAndWait("你好");
    EXPECT_TRUE(IsShown("你好/progressImg"));
    // Attack is tapped while the first action still plays: a toast answers, and the single payload
    // checked at the end shows that its name never went to the robot.
    Tap("Attack");
    EXPECT_THAT(toasts, Contains(Text("TEXT_AP_Tip")));
    ASSERT_TRUE(AdvanceUntil([] { return !List().IsPlaying(); }));
    EXPECT_FALSE(IsShown("你好/progressImg"));
    EXPECT_THAT(robot.Payloads(FolderActionNameMovesOrActionProgress),
                ElementsAre(EncodeRobotText("Action/land/你好")));
}

TEST_F(ActionLibrary, ACancelledFlightAndALostLinkFreeTheRow)
{
    Enter();
    TapAndWait("Terrain");
    TapAndWait("RobotStateTipPanel/cancelBtn");
    EXPECT_THAT(robot.Received(), IsEmpty());
    EXPECT_FALSE(List().IsPlaying());

    TapAndWait("Terrain");
    TapAndWait("RobotStateTipPanel/confirmBtn");
    EXPECT_THAT(robot.Payloads(FolderActionNameMovesOrActionProgress),
                ElementsAre(EncodeRobotText("Action/rack/Terrain")));
    EXPECT_TRUE(List().IsPlaying());
    robot.DropLink();
    Advance(0.5);
    EXPECT_FALSE(List().IsPlaying());
}

TEST_F(ActionLibrary, ALongPressShowsTheAccessories)
{
    Enter();
    // Sideways, so that the list doesn't take the press over.
    Press(PointOf(Get("Attack")));
    // Moving 11 pixels away calls the long press off: the 2 s hold is longer than the 1.3 s that
    // opens the tip further down, yet nothing opens.
    MoveTo(PointOf(Get("Attack")) + QPoint(11, 0));
    Advance(2);
    Release();
    EXPECT_FALSE(IsShown("ActionPartTipPanel"));

    Press(PointOf(Get("Attack")));
    Advance(1.3);
    Release();
    EXPECT_THAT(robot.Received(), IsEmpty());
    EXPECT_TRUE(IsShown("ActionPartTipPanel/LaserRifleLeft"));
    TapAndWait("confirmBtn");
    EXPECT_FALSE(IsShown("ActionPartTipPanel"));
    EXPECT_TRUE(List().IsPlaying());
}

TEST_F(ActionLibrary, ARowsStripAndFillFollowItsActionAndProgress)
{
    // Listed twice, so that its row is filled twice.
    BLEController::Instance().GetActionNameDic() = {
        {ActionType::Land, {"Hello", "Brandish_Sword", "Attack", "Mission_Complete", "Dance"}},
        {ActionType::Rack, {"Brandish_Sword"}}};
    Enter();
    // Each part takes 50 of width at a height of 40, before the row's zoom: three parts make 150
    // by 40. Brandish_Sword has two parts, so a second filling that added to the first would show
    // up as four parts and a width of 200.
    const struct {
        const char* name;
        QStringList parts;
        QSizeF size;
    } strips[]{{"Hello", {"RightPalm"}, {50, 40}},
               {"Brandish_Sword", {"KnifeRight", "Packsack"}, {100, 40}},
               {"Attack", {"LaserRifleLeft", "LeftFinger", "Packsack"}, {150, 40}},
               {"Mission_Complete", {"LeftBox", "RightBox", "Fenn"}, {150, 40}}};
    for (const auto& [name, parts, size] : strips) {
        SCOPED_TRACE(name);
        EXPECT_EQ(List().Row(name)->Parts(), parts);
        const QQuickItem& strip = Get(QString(name) + "/partItemControl");
        const qreal zoom = strip.property("zoom").toReal();
        EXPECT_EQ(strip.size(), size * zoom);
    }
    EXPECT_FALSE(IsShown("Dance/partItemControl"));

    MyActionItem& row = *List().Row("Dance");
    // The fill is what is left to play, 1 - percent / 100, and stops at 0: 50 gives 0.5, and 150
    // gives 0 rather than -0.5. The image is hidden once the fill is 0.
    for (const auto& [percent, fill] : {std::pair{0, 1.0}, {50, 0.5}, {100, 0.0}, {150, 0.0}}) {
        SCOPED_TRACE(percent);
        row.SetVal(percent);
        EXPECT_DOUBLE_EQ(row.Fill(), fill);
        EXPECT_EQ(IsShown("Dance/progressImg"), fill > 0);
    }
}

// Built on Journey, not on ActionLibrary, because that fixture launches in its constructor and the
// region must be set before the launch.
TEST_F(Journey, ARobotActionTakesItsAccessoriesFromTheTableOfTheService)
{
    // Both names are on the robot in both rounds, and the one that has accessories in one region
    // has none in the other, so a mix of the two tables would fail.
    for (const auto& [region, known, unknown] :
         {std::tuple{ServicesType::English, "Krall", "卡拉尔"}, {ServicesType::Chinese, "卡拉尔", "Krall"}}) {
        SCOPED_TRACE(known);
        config.NowServices = region;
        Launch();
        ConnectRobot();
        BLEController::Instance().GetActionNameDic() = {{ActionType::Land, {known, unknown}}};
        Tap("ToActionBtn");
        ASSERT_TRUE(AdvanceUntil([] { return !IsWaiting(); }));
        EXPECT_TRUE(IsShown(QString(known) + "/GunRight"));
        EXPECT_FALSE(IsShown(QString(unknown) + "/partItemControl"));
        Quit();
    }
}

TEST_F(ActionLibrary, ADamagedProgramFreesItsRowAndCanBeDeleted)
{
    // Added before the panel is entered, so the list opens with four rows. The text can't be read
    // as a program, so the play ends without a command to the robot.
    ASSERT_TRUE(FileDicConfig::Instance().AddBlockFile("not a program", "Mine", ActionType::Land));
    Enter();
    TapAndWait("Mine");
    EXPECT_FALSE(List().IsPlaying());

    Tap("EditorBtn");
    TapAndWait("Attack");
    EXPECT_THAT(robot.Received(), IsEmpty());
    TapAndWait("Mine/DeleteBtn");
    TapAndWait("confirmBtn");
    EXPECT_THAT(FileDicConfig::Instance().GetBlockFileDic(), IsEmpty());
    EXPECT_EQ(Get("myAciontContent").property("count"), 3);
}

TEST_F(ActionLibrary, DeletingAnActionOnTheRobotSendsItsPathAndDropsItsRow)
{
    Enter();
    // Joins the folder's characters, without the closing zero, to the raw bytes of the name.
    // Spelled out this way, the expected payloads don't depend on EncodeRobotText, which other
    // tests use.
    const auto path = [](const char* folder, Bytes name) {
        Bytes bytes(folder, folder + std::strlen(folder));
        bytes.insert(bytes.end(), name.begin(), name.end());
        return bytes;
    };
    // The name in GB18030, and the folder of the row's mode: "Terrain" is listed last among the flight actions.
    const std::tuple<QString, ActionType, QString, Bytes> cases[]{
        {"你好", ActionType::Land, "Action/land", path("Action/land/", {0xC4, 0xE3, 0xBA, 0xC3})},
        {"Terrain", ActionType::Rack, "Action/rack", path("Action/rack/", {'T', 'e', 'r', 'r', 'a', 'i', 'n'})},
    };
    for (const auto& [name, folder, robotFolder, payload] : cases) {
        SCOPED_TRACE(name.toStdString());
        robot.ClearReceived();
        toasts.clear();
        List().Row(name)->OnDelete();
        TapAndWait("confirmBtn");
        EXPECT_THAT(robot.Payloads(DeleteActionByFilePath), ElementsAre(payload));
        EXPECT_THAT(robot.ActionNames(robotFolder), Not(Contains(name)));
        EXPECT_THAT(BLEController::Instance().GetActionNameDic()[folder], Not(Contains(name)));
        EXPECT_EQ(List().Row(name), nullptr);
        EXPECT_THAT(toasts, ElementsAre(Text("TEXT_AP_DeleteSucceed")));
    }
    EXPECT_EQ(Get("myAciontContent").property("count"), 1);
}

TEST_F(ActionLibrary, DownloadsAnActionOntoTheRobot)
{
    Enter();
    TapAndWait("DownloadBtn");
    EXPECT_EQ(service.Requests(ListPath).back().Text("area"), "2");
    // This card comes from the service's standing list, as no reply was set. Its title has a
    // space, but the file and the later row go by the file name, Moon_Disco.
    Download("Moon Disco");
    EXPECT_EQ(robot.File("Action/land/Moon_Disco.sh"), OfferedAction(0));
    EXPECT_THAT(toasts, Contains(Text("TEXT_DownloadComplete")));
    TapAndWait("MyActionBtn");
    EXPECT_TRUE(IsShown("Moon_Disco"));
}

TEST_F(ActionLibrary, TheCopySendsAgainWhatTheRobotMissed)
{
    Enter();
    Offer("Spin.sh", 2);
    // Each of the two commands goes unanswered once, so each is sent twice: the log reads create,
    // create, write, write, with 1.5 s before the repeated create and 1 s before the repeated
    // write.
    robot.Silence(CreatNewRobotActionFileAndDone, 1);
    robot.Silence(WriteDataToNewFileAndWriteSuccess, 1);
    Download("Offer");
    EXPECT_EQ(robot.File("Action/rack/Spin.sh"), OfferedAction(0));
    ASSERT_GE(robot.Received().size(), 4u);
    EXPECT_NEAR(robot.Received()[1].time - robot.Received()[0].time, 1.5, 0.06);
    EXPECT_NEAR(robot.Received()[3].time - robot.Received()[2].time, 1, 0.06);
}

TEST_F(ActionLibrary, ANewListReplacesTheCardsUnlessItIsEmpty)
{
    Enter();
    TapAndWait("DownloadBtn");
    // QPointer turns null when its object is deleted, which is how the end of the old card's row
    // is seen.
    const QPointer withdrawn = Get("Moon Disco").property("row").value<QObject*>();
    Offer("Spin.sh", 1);
    // The second offer has the same id and name but another mode: one card is left, and its flight
    // sign shows that it is the newer one.
    Offer("Spin.sh", 2);
    EXPECT_EQ(Get("downCenterContent").property("count"), 1);
    EXPECT_FALSE(withdrawn) << "with its cover";
    EXPECT_TRUE(IsShown("Offer/skySign"));

    service.SetReply(ListPath, 200, R"({"code":2000,"data":{"content":[]}})");
    TapAndWait("DownloadBtn");
    EXPECT_TRUE(IsShown("moneItemShow"));
    EXPECT_TRUE(IsShown("Offer"));
}

TEST_F(ActionLibrary, ALinkLostDuringTheCopyAddsNothing)
{
    Enter();
    Offer("Spin.sh", 1);
    robot.DropLinkOn(WriteDataToNewFileAndWriteSuccess, 2);
    Download("Offer");
    EXPECT_TRUE(IsShown("DownCenterItemDetailTipPanel/failure"));
    EXPECT_THAT(toasts, Not(Contains(Text("TEXT_DownloadComplete"))));
    EXPECT_EQ(List().Row("Spin"), nullptr);
}

TEST_F(ActionLibrary, RefusesWhatWouldLeaveTheActionFoldersBeforeFetchingIt)
{
    Enter();
    // Two names hold a path separator, one is nothing but the ending, one lacks the ending, and
    // the last has a mode other than 1 and 2, so no folder fits it.
    const std::pair<QString, int> cases[]{{"a/b.sh", 1}, {"a\\b.sh", 1}, {".sh", 1}, {"Spin", 2}, {"Spin.sh", 3}};
    for (const auto& [fileName, mode] : cases) {
        SCOPED_TRACE(fileName.toStdString());
        Offer(fileName, mode);
        Download("Offer");
        EXPECT_EQ(Get("DownCenterItemDetailTipPanel/failure").property("key").toString(), "TEXT_ActionNotForRobot");
        TapAndWait("CloseBtn");
    }
    EXPECT_THAT(service.Requests(FileUrlPath), IsEmpty());
    EXPECT_THAT(robot.Received(), IsEmpty());
    EXPECT_THAT(toasts, IsEmpty());
}

TEST_F(ActionLibrary, ClosingTheTipWhileTheAddressComesFetchesNoFile)
{
    Enter();
    Offer("Spin.sh", 1);
    TapAndWait("Offer");
    // Holds the replies back, so that the address request is on its way but unanswered when the
    // tip is closed.
    service.SetStalled(true);
    Tap("downloadBtn");
    ASSERT_TRUE(RunUntil([&] { return !service.Requests(FileUrlPath).empty(); }));
    TapAndWait("CloseBtn");
    service.SetStalled(false);
    // A second download runs to its end after the first's address has come.
    Download("Offer");
    // Had the closed download carried on, the file would have been fetched twice.
    EXPECT_EQ(service.Requests(WebSite::FilePath("action-disco.sh")).size(), 1u);
    EXPECT_EQ(robot.File("Action/land/Spin.sh"), OfferedAction(0));
}

TEST_F(ScreenGallery, ActionLibrary)
{
    Launch();
    ConnectRobot();
    ASSERT_TRUE(FileDicConfig::Instance().AddBlockFile("{}", "Robo dance", ActionType::Land));
    InEveryLanguage([&] {
        Tap("ToActionBtn");
        Advance(5);
        Tap("MyActionBtn");
        Inspect("library");
        Press(PointOf(Get("Attack")));
        Advance(1.3);
        Release();
        Inspect("library-accessories");
        Tap("confirmBtn");
        Advance(1);
        Inspect("library-playing");
        ASSERT_TRUE(AdvanceUntil([&] { return !robot.IsPlaying(); }));
        Advance(0.3);
        Tap("EditorBtn");
        EXPECT_TRUE(IsShown("Robo dance/DeleteBtn"));
        Inspect("library-editing");
        Tap("ActionsPanel/HelpBtn");
        Inspect("library-help");
        Tap("CloseBtn");
        Tap("DownloadBtn");
        Advance(1);
        Inspect("library-downloads");
        Tap("Moon Disco");
        ASSERT_TRUE(RunUntil([&] { return IsShown("DownCenterItemDetailTipPanel/image"); }));
        Inspect("library-preview");
        // An empty file makes the download fail, which brings up the failure picture in every
        // round.
        service.SetReply(WebSite::FilePath("action-disco.sh"), 200, {});
        Tap("downloadBtn");
        ASSERT_TRUE(AdvanceUntil([&] { return IsShown("failure"); }));
        Inspect("library-download-failed");
        GoHome();
        UIManager::Instance().ShowPanel(UIPanel::DownActionsPanel);
        Inspect("library-bare");
    });
}

TEST_F(ScreenGallery, ActionLibraryStates)
{
    Launch();
    ConnectRobot();
    InEveryLanguage([&] {
        // The last language's download is on the robot now.
        BLEController::Instance().GetActionNameDic() = {};
        Tap("ToActionBtn");
        Advance(5);
        Tap("MyActionBtn");
        Inspect("library-empty");
        // The stall keeps the loading screen up. The 500 is put in place before the stall ends, so
        // the same request comes back as a failure.
        service.SetStalled(true);
        Tap("DownloadBtn");
        Inspect("library-downloads-loading");
        service.SetReply(ListPath, 500, {});
        service.SetStalled(false);
        ASSERT_TRUE(AdvanceUntil([] { return !IsWaiting(); }));
        Inspect("library-downloads-failed");
        service.SetReply(ListPath, 200, R"({"code":2000,"data":{"content":[]}})");
        Tap("DownloadBtn");
        ASSERT_TRUE(AdvanceUntil([] { return !IsWaiting(); }));
        Inspect("library-downloads-empty");
        // Brings back the service's standing list, which has the Moon Disco card.
        service.ClearReply(ListPath);
        Tap("DownloadBtn");
        ASSERT_TRUE(AdvanceUntil([] { return !IsWaiting(); }));
        Tap("Moon Disco");
        // Unanswered at first, so that the copy waits long enough to be seen.
        robot.Silence(CreatNewRobotActionFileAndDone, 1);
        Tap("downloadBtn");
        ASSERT_TRUE(AdvanceUntil([&] { return IsShown("downloadingPanel"); }));
        Inspect("library-downloading");
        ASSERT_TRUE(AdvanceUntil([&] { return !IsShown("DownCenterItemDetailTipPanel"); }));
        Advance(3);
        service.SetReply(ListPath, 200, R"({"code":2000,"data":{"content":[{"id":"1","name":"Offer","mode":3}]}})");
        Tap("DownloadBtn");
        ASSERT_TRUE(AdvanceUntil([] { return !IsWaiting(); }));
        Tap("Offer");
        Tap("downloadBtn");
        Inspect("library-download-refused");
        service.ClearReply(ListPath);
    });
}

} // namespace
} // namespace vorn
