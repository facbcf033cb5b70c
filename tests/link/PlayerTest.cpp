/*
 * Plays block, manual and stored programs against the simulated robot and compares commands,
 * progress, overlay and outcomes with what is expected. The fixture saves sample programs in a
 * temporary folder, and the controller finds them through the same Path function. Outcomes are
 * recorded in the order in which they arrive, so a refused run can come before one that started
 * earlier. The tests advance the frame loop themselves, since a play goes on over many frames.
 */
#include "LinkTest.h"
#include "link/ActonsController.h"
#include "records/FileHelper.h"
#include "support/ProgramSamples.h"

#include <QTemporaryDir>

namespace vorn {
namespace {

class Player : public ConnectedTest {
protected:
    Player()
    {
        BlockSample s;
        // Both samples share the key "mine" and differ in extension, so a play that took the wrong
        // kind would send different moves.
        Save(ProgramKind::Block, "mine", FileText(s.Start({s.Action({s.Joint(2, "-35")})})));
        Save(ProgramKind::Manual, "mine", ManualSample(3, 5000).ToJson());
    }

    QString Path(ProgramKind kind, const QString& key) const
    {
        return folder.filePath(key + (kind == ProgramKind::Block ? ".vad" : ".mad"));
    }
    void Save(ProgramKind kind, const QString& key, const QByteArray& text)
    {
        EXPECT_TRUE(FileHelper::SaveFile(Path(kind, key), text));
    }
    void Play(const QString& name, ActionType type, const RobotActionModel& row)
    {
        actions.PlayRobotAction(name, type, row, [this](Outcome outcome) { outcomes.push_back(outcome); });
    }

    static inline const RobotActionModel Stored{.type = RobotActionModel::StoredOnRobot};
    static inline const RobotActionModel Blocks{.isBlock = true};
    static inline const RobotActionModel Manual{};

    QTemporaryDir folder;
    BagPlayLocalActionFile programs;
    // The controller holds a pointer to this fixture and asks it for the path of a program by kind
    // and key.
    ActonsController actions{std::bind_front(&Player::Path, this)};
    std::vector<Outcome> outcomes;
};

TEST_F(Player, BlockProgramMovesTheRobotAndBringsItBack)
{
    std::vector<int> progress;
    const Subscription reports = link.ActionProgress.Subscribe([&](int percent) { progress.push_back(percent); });
    Play("mine", ActionType::Land, Blocks);
    EXPECT_TRUE(ui.isWaiting);
    ASSERT_TRUE(RunUntil([&] { return !outcomes.empty(); }));
    EXPECT_EQ(robot.ReceivedTypes().back(), PlayCommand);
    EXPECT_FALSE(ui.isWaiting);

    // Done is reported once the play command is out, not when the moves end, so the pose is
    // reached after the outcome.
    EXPECT_TRUE(RunUntil([&] { return robot.CurrentPose() == Pose{0, 0, -35}; }));
    loop.Advance(2);
    EXPECT_EQ(robot.CurrentPose(), Pose{});
    EXPECT_THAT(progress, ElementsAre(0, 50, 100));
    EXPECT_THAT(outcomes, ElementsAre(Outcome::Done));
    EXPECT_THAT(ui.failures, IsEmpty());
}

TEST_F(Player, ManualProgramHasItsOwnPathAndPauses)
{
    std::vector<int> progress;
    const Subscription reports = link.ActionProgress.Subscribe([&](int percent) { progress.push_back(percent); });
    const double start = Clock::Now();
    programs.RunManual(Path(ProgramKind::Manual, "mine"));
    // This 100 arrives in the one-second pause before the first command, where it must not be
    // taken for the end of the new play.
    robot.Notify({PlayCommand, {100}});
    loop.Advance(0.5);
    EXPECT_THAT(progress, IsEmpty()) << "an earlier play has ended in the pause";
    loop.Advance(4.5);
    ASSERT_THAT(robot.Payloads(PlayCommand), ElementsAre(Ascii("CacheAction/ManualEditorTemp")));
    EXPECT_THAT(robot.Received().front().time - start, Lasts(1));
    // The pause before the play command is 0.1 seconds here, while a block program has 0.2.
    EXPECT_THAT(Gaps(robot.Received()).back(), Lasts(0.1));
    EXPECT_THAT(robot.File("CacheAction/ManualEditorTemp.sh"), testing::Optional(SizeIs(177)));
    EXPECT_EQ(robot.CurrentPose(), Pose{-3});
}

TEST_F(Player, FailureIsToldAndNothingPlays)
{
    Save(ProgramKind::Block, "torn", R"({"BgAudioKey":"","startBm)");
    Save(ProgramKind::Manual, "torn", "");
    const auto attempt = [&](const char* key, const RobotActionModel& row) {
        Play(key, ActionType::Land, row);
        // A minute outlasts the resends, so one attempt has ended before the next begins.
        loop.Advance(60);
        EXPECT_FALSE(ui.isWaiting);
    };
    attempt("torn", Blocks);
    attempt("torn", Manual);
    attempt("gone", Blocks);
    attempt("gone", Manual);
    // A damaged or absent program fails before anything is sent to the robot.
    EXPECT_THAT(robot.Received(), IsEmpty());
    robot.Silence(WriteCommand);
    attempt("mine", Blocks);
    // The unanswered piece goes out five times in all before the run ends with NoAnswer.
    EXPECT_THAT(robot.Received(WriteCommand), SizeIs(5));
    robot.DropLinkOn(WriteCommand);
    attempt("mine", Blocks);
    // Nothing reconnects after the drop, so this run meets a link that is already down.
    attempt("mine", Manual);

    EXPECT_THAT(outcomes, ElementsAre(Outcome::Damaged, Outcome::Damaged, Outcome::Damaged, Outcome::Damaged,
                                      Outcome::NoAnswer, Outcome::LinkLost, Outcome::LinkLost));
    EXPECT_EQ(ui.failures, outcomes);
    EXPECT_THAT(robot.Received(PlayCommand), IsEmpty());
}

TEST_F(Player, RefusedRunLeavesTheOverlayOfTheFirst)
{
    Play("mine", ActionType::Land, Manual);
    Play("mine", ActionType::Land, Blocks);
    // The second play was refused at once, and its end must not take down the overlay that the
    // first still needs.
    EXPECT_TRUE(ui.isWaiting);
    loop.Advance(5);
    // Busy comes first because the refusal is immediate, while the manual program still has to be
    // uploaded.
    EXPECT_THAT(outcomes, ElementsAre(Outcome::Busy, Outcome::Done));
    // The refused block program wrote nothing: its temporary file does not exist on the robot.
    EXPECT_FALSE(robot.File(RunningActionTempPath));
}

TEST_F(Player, StoredActionIsOneCommand)
{
    Play("你好", ActionType::Land, Stored);
    // The name travels in GBK, where 你好 is the four bytes C4 E3 BA C3.
    EXPECT_THAT(robot.Payloads(PlayCommand), ElementsAre(Ascii("Action/land/\xC4\xE3\xBA\xC3")));
    EXPECT_TRUE(robot.IsPlaying());
    link.DisConnect();
    Play("你好", ActionType::Land, Stored);
    EXPECT_THAT(outcomes, ElementsAre(Outcome::Done, Outcome::LinkLost));
    // A land action asks nothing, so no question was ever handed to the interface.
    EXPECT_FALSE(ui.question);
}

TEST_F(Player, FlightActionWaitsForTheAnswer)
{
    Play("mine", ActionType::Rack, Blocks);
    // Declining ends the run before any upload, which the empty receive record below confirms.
    ui.question(false);
    Play("Terrain", ActionType::Rack, Stored);
    loop.Advance(5);
    // Five seconds pass without a command, because a stored flight action also waits for its
    // answer.
    EXPECT_THAT(robot.Received(), IsEmpty());
    ui.question(true);
    EXPECT_THAT(robot.Payloads(PlayCommand), ElementsAre(Ascii("Action/rack/Terrain")));
    EXPECT_THAT(outcomes, ElementsAre(Outcome::Declined, Outcome::Done));
}

} // namespace
} // namespace vorn
