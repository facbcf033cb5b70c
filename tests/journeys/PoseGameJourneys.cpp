/*
 * Plays the pose missions from end to end against a simulated robot, checking the screen, the
 * toasts, the saved progress and the commands the robot received. A pose is offered by setting the
 * robot's joints and tapping SyncBtn and then the mission's slot, and PosesOf takes the right
 * answers from the mission data itself. The fixture launches the app and connects the robot before
 * a test body runs. The helpers share the app's waiting state: joints are moved once it has ended,
 * so that one offer doesn't run into the verdict on the one before.
 */
#include "actions/sounds/AudioTipPanel.h"
#include "app/PersistentManager.h"
#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"
#include "harness/BlockMissions.h"
#include "harness/ScreenGallery.h"
#include "manual/game/ManualGamePanel.h"
#include "manual/game/PoseCheck.h"
#include "manual/missions/MissionCatalogue.h"
#include "manual/missions/MissionProgress.h"

namespace vorn {
namespace {

using enum CommandType;
using testing::ElementsAre;

// Index is the mission's position among the Manual missions, counted from 0, and must lie inside
// that list.
MissionPoses::Poses PosesOf(int index)
{
    return MissionPoses::OfManualMission(MissionCatalogue::Missions(ProgramKind::Manual)[index]);
}

// A timeout here is a fatal failure, but ASSERT_TRUE returns from this helper alone, so the
// calling test goes on.
void AwaitRobot(Journey& journey)
{
    ASSERT_TRUE(journey.AdvanceUntil([] { return !AppRig::IsWaiting(); }));
}

// Slot counts from 0, and pose needs at least PosableJointCount entries. It returns right after
// the last tap, so a caller that wants the verdict has to wait for it.
void Offer(Journey& journey, int slot, const std::vector<int>& pose)
{
    AwaitRobot(journey);
    for (int joint = 0; joint < PosableJointCount; ++joint)
        journey.robot.SetJoint(joint, pose[joint]);
    journey.Tap("SyncBtn");
    journey.Advance(0.1);
    // The name counts from 1 and is padded to two digits: slot 0 gives "slot 01" and slot 9 gives
    // "slot 10".
    const QString name = QString("slot %1").arg(slot + 1, 2, 10, QChar('0'));
    // A slot that is out of sight gets one drag of the strip, so that drag has to bring it into
    // view before the tap.
    if (!journey.IsShown(name)) {
        const QQuickItem& strip = journey.Get("AcShowRect");
        journey.Drag(Journey::PointOf(strip), Journey::PointOf(strip, {0.3, 0.5}));
        journey.Advance(2);
    }
    journey.Tap(name);
}

void MakeAllPoses(Journey& journey, int index)
{
    for (int slot = 0; const std::vector<int>& pose : PosesOf(index))
        Offer(journey, slot++, pose);
    // Waits for the verdict on the last pose, so that callers can tap the next button at once.
    AwaitRobot(journey);
}

class PoseMission : public ScreenGallery {
protected:
    PoseMission()
    {
        Launch();
        ConnectRobot();
    }

    // Leaves the game open but not begun: after any tutorial, the tests tap StartBtn once more to
    // begin.
    void OpenFirst()
    {
        for (const char* name : {"ToMissionsBtn", "CustomizeBtn", "MM0", "StartBtn"})
            Tap(name);
        AwaitRobot(*this);
    }

    // Call it before OpenFirst; otherwise the tutorial lies ahead of the game.
    static void SkipTutorial() { PersistentManager::Instance().AppSetting.isFirstManualGame = false; }
};

TEST(PoseCheck, AllowsFifteenDegreesAndIgnoresTheNod)
{
    // The limit is inclusive and applies in both directions: joint 3 is 15 off and passes, joint 4
    // is 16 off the other way and fails. Joint 22 is 90 off, yet the result has 22 entries, 0 to
    // 21, so it isn't judged.
    Pose actual{};
    actual[3] = 15;
    actual[4] = -16;
    actual[22] = 90;
    Bytes expected(22, 1);
    expected[4] = 0;
    EXPECT_EQ(PoseCheck::RightJoints(actual, {}), expected);
}

TEST_F(PoseMission, AWrongPoseThenTheRightOnesPassTheFirstMission)
{
    OpenFirst();
    Tap("m_btn");
    Settle();
    // The cue is the model's demonstration, so the whole panel that shows it is lit.
    const auto sceneRect = [](const QQuickItem& item) {
        return item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
    };
    EXPECT_TRUE(sceneRect(Get("m_transparentAreaTrans")).contains(sceneRect(Get("display"))));
    // With the tap above, this makes six, the length of the tutorial, after which the first-game
    // flag is cleared.
    for (int step = 1; step < 6; ++step)
        Tap("m_btn");
    EXPECT_FALSE(PersistentManager::Instance().AppSetting.isFirstManualGame);
    // Drops what the launch and tutorial sent, so the exact lists below cover just the start of
    // the game and one wrong pose.
    robot.ClearReceived();
    Tap("StartBtn");
    Offer(*this, 0, std::vector<int>(PosableJointCount));
    AwaitRobot(*this);
    EXPECT_THAT(robot.ReceivedTypes(),
                ElementsAre(LockAllJoint, MoveJoint, JointLockControl, RobotUpJoint, PlayTipSound, JointLockControl));
    Bytes atRest = SimRobot::ReferencePose();
    atRest.push_back(40);
    EXPECT_THAT(robot.Payloads(MoveJoint), ElementsAre(atRest));
    EXPECT_THAT(robot.Payloads(JointLockControl), ElementsAre(testing::SizeIs(48), testing::SizeIs(22)));
    EXPECT_THAT(toasts, ElementsAre(qtTrId("Mission_Error")));

    MakeAllPoses(*this, 0);
    Tap("PlayBtn");
    // The wrong pose has already caused one PlayTipSound, so back() has something to read. That
    // first sound is 0, and the wait ends when the latest is 3.
    ASSERT_TRUE(AdvanceUntil([&] { return robot.Payloads(PlayTipSound).back() == Bytes{3}; }));
    EXPECT_EQ(robot.Payloads(PlayTipSound).front(), Bytes{0});
    // The file takes 59 bytes a pose, so a mission of four poses would give 236.
    EXPECT_EQ(robot.File("CacheAction/ManualGameTemp.sh")->size(), PosesOf(0).size() * 59);

    Tap("CompleteBtn");
    Advance(2);
    // The first name is turned down with HttpCode4001 and the dialog stays open for the second,
    // which is the one found in the ranking below.
    for (const char* name : {"Pip", "Juno"}) {
        Get("userNameInput").setProperty("text", "");
        Type("userNameInput", name);
        Tap("confirmBtn");
        Advance(0.5);
    }
    EXPECT_THAT(toasts.last(2), ElementsAre(qtTrId("HttpCode4001"), qtTrId("TEXT_PMTP_UploadSuccess")));
    EXPECT_GT(MissionProgress::FindGrade(ProgramKind::Manual, 0)->DoneUseTime, 10'000);
    if (TopPanel() == UIPanel::MissionDetialPanel)
        Tap("BackBtn");
    EXPECT_FALSE(IsShown("MM1/lockShadow"));
    Tap("MM0/GradeBtn");
    Advance(0.5);
    EXPECT_EQ(TextOf("ownRow/userName"), "Juno");
}

TEST_F(PoseMission, AFailedPlayLeavesTheScreenUsable)
{
    SkipTutorial();
    OpenFirst();
    Tap("StartBtn");
    MakeAllPoses(*this, 0);
    robot.DropLinkOn(WriteDataToNewFileAndWriteSuccess);
    // The first attempt meets the dropped link and asks to connect; the second doesn't ask again.
    // After either one the panel must be neither running nor waiting.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Tap("PlayBtn");
        Advance(1);
        EXPECT_EQ(IsAskingToConnect(), attempt == 0);
        if (IsShown("cancelBtn"))
            Tap("cancelBtn");
        EXPECT_FALSE(UIManager::Instance().GetPanel<ManualGamePanel>()->IsRunning() || IsWaiting());
    }
    EXPECT_EQ(toasts.count(qtTrId("TEXT_SendFailed")), 1);
    EXPECT_TRUE(robot.Received(FolderActionNameMovesOrActionProgress).empty());
}

TEST_F(PoseMission, ScreenGallery)
{
    InEveryLanguage([&] {
        // Going through the tutorial clears this flag, so it is set again for each language.
        PersistentManager::Instance().AppSetting.isFirstManualGame = true;
        OpenFirst();
        for (int step = 1; step <= 6; ++step) {
            Inspect(QString("pose-mission-tutorial-%1").arg(step));
            Tap("m_btn");
        }
        Tap("StartBtn");
        Offer(*this, 0, std::vector<int>(PosableJointCount));
        Advance(3.5);
        Inspect("pose-mission-wrong");
        MakeAllPoses(*this, 0);
        Inspect("pose-mission-done");
    });
}

TEST_F(PoseMission, AllTwentyMissionsAreWonInOrderAndUnlockEverySound)
{
    SkipTutorial();
    for (const ProgramKind kind : {ProgramKind::Manual, ProgramKind::Block}) {
        Tap("ToMissionsBtn");
        Tap(kind == ProgramKind::Manual ? "CustomizeBtn" : "BlockBtn");
        for (int index = 0; index < MissionCatalogue::MissionCount; ++index) {
            SCOPED_TRACE(testing::Message() << "mission " << index);
            Tap(MissionCatalogue::Missions(kind)[index].GameKeyName);
            Tap("StartBtn");
            AwaitRobot(*this);
            if (kind == ProgramKind::Manual) {
                Tap("StartBtn");
                MakeAllPoses(*this, index);
                Tap("CompleteBtn");
            } else {
                ASSERT_NO_FATAL_FAILURE(WinBlockMission(*this, index));
            }
            Advance(2);
            Tap("cancelBtn");
            Advance(2);
            if (TopPanel() == UIPanel::MissionDetialPanel)
                Tap("BackBtn");
        }
        GoHome();
    }
    // After a restart the count has to come from saved progress and not from what was still in
    // memory.
    Restart();
    EXPECT_EQ(static_cast<AudioTipPanel*>(TipManager::Instance().ShowAudioTipPlanel({}, {}))->UnlockedCount(), 60);
}

} // namespace
} // namespace vorn
