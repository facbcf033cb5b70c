/*
 * Tests how a program is uploaded and played: create the file, write it in pieces, pause, then
 * send the play command. Begin starts a run in the background and Finish steps the loop until it
 * has an outcome. By silencing commands, dropping the link or sending stray notifications, the
 * cases disturb one step at a time. The file left on the robot and the gaps between commands show
 * whether the run coped.
 */
#include "LinkTest.h"

#include <numeric>

namespace vorn {
namespace {

// Consecutive values make a lost, repeated or misplaced piece visible in the file. After 255 the
// count wraps to 0.
Bytes Counting(std::size_t size)
{
    Bytes bytes(size);
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{1});
    return bytes;
}

class Upload : public ConnectedTest {
protected:
    RoutineHandle Begin(std::size_t size = 177)
    {
        // Clears the last result first; otherwise Finish would return at once with the outcome of
        // an earlier run.
        outcome.reset();
        return Start(uploader.UploadAndPlay(plan, Counting(size)), outcome);
    }
    std::optional<Outcome> Finish()
    {
        // If the loop gives up first, the empty outcome is returned and the comparison with Done
        // fails.
        RunUntil([&] { return outcome.has_value(); });
        return outcome;
    }

    UploadPlan plan = UploadPlan::ForBlockProgram();
    std::optional<Outcome> outcome;
};

TEST_F(Upload, CreatesWritesInPiecesAndPlays)
{
    const std::pair<std::size_t, std::vector<std::size_t>> cases[] = {
        {177, {65, 65, 47}}, {130, {65, 65}}, {59, {59}}, {0, {}}};
    for (const auto& [size, expectedPieces] : cases) {
        robot.ClearReceived();
        Begin(size);
        EXPECT_EQ(Finish(), Outcome::Done);

        std::vector<std::size_t> pieces;
        for (const Bytes& piece : robot.Payloads(WriteCommand))
            pieces.push_back(piece.size());
        EXPECT_EQ(pieces, expectedPieces);
        EXPECT_EQ(robot.File(RunningActionTempPath), Counting(size));
        EXPECT_EQ(robot.Received().front().command,
                  (BLECommand{CreateCommand, Ascii("CacheAction/VisualEditorTemp.sh")}));
        EXPECT_EQ(robot.Received().back().command, (BLECommand{PlayCommand, Ascii("CacheAction/VisualEditorTemp")}));
        EXPECT_THAT(Gaps(robot.Received()).back(), Lasts(0.2));
    }
    EXPECT_EQ(log.Count("机器动作文件写入到机器完成:CacheAction/VisualEditorTemp.sh,177"), 1);
}

TEST_F(Upload, UnansweredCommandIsSentAgain)
{
    robot.Silence(CreateCommand, 1);
    robot.Silence(WriteCommand, 2);
    Begin(70);
    EXPECT_EQ(Finish(), Outcome::Done);
    // The 70 bytes make two pieces. Create is repeated after 10 seconds, the first piece goes out
    // three times at intervals of 3, the second follows at once, and play comes after the pause of
    // 0.2.
    EXPECT_THAT(Gaps(robot.Received()), ElementsAre(Lasts(10), Lasts(0), Lasts(3), Lasts(3), Lasts(0), Lasts(0.2)));
    EXPECT_EQ(robot.File(RunningActionTempPath), Counting(70));
}

TEST_F(Upload, OnlyTheMatchingAcknowledgementCounts)
{
    robot.Silence();
    Begin();
    const auto answer = [&](CommandType type) {
        robot.Notify({type});
        loop.Advance(1);
        return robot.ReceivedTypes();
    };
    // An acknowledgement for a write that has not been sent yet does not count as one for the
    // file.
    EXPECT_THAT(answer(WriteCommand), ElementsAre(CreateCommand));
    EXPECT_THAT(answer(CreateCommand), ElementsAre(CreateCommand, WriteCommand));
    // A second acknowledgement of the file must not pass for that of the piece. The three seconds
    // in all stay short of both resend times, so no repeat blurs the lists.
    EXPECT_THAT(answer(CreateCommand), ElementsAre(CreateCommand, WriteCommand));
}

TEST_F(Upload, TheEndOfAnEarlierPlayIsKeptBackUntilThePlayCommand)
{
    std::vector<int> reports;
    const Subscription progress = link.ActionProgress.Subscribe([&](int percent) { reports.push_back(percent); });
    const auto earlierPlayEnds = [&] { robot.Notify({PlayCommand, {100}}); };
    // The lost answers stretch the run: the file is asked for again at 10 seconds and the piece at
    // 13, so the reports below fall into known waits.
    robot.Silence(CreateCommand, 1);
    robot.Silence(WriteCommand, 1);
    Begin(ActionData::RecordSize);
    routines.After(5, earlierPlayEnds);    // waiting for the file
    routines.After(11.5, earlierPlayEnds); // waiting for the piece
    routines.After(12, [&] { robot.Notify({PlayCommand, {40}}); });
    // In the pause before the play.
    const Subscription lastPiece = link.WriteDataToFileSuccess.Subscribe(earlierPlayEnds);
    EXPECT_EQ(Finish(), Outcome::Done);
    // The three reports of 100 were held back, but the 40 went through: just the end of a play is
    // filtered.
    EXPECT_THAT(reports, ElementsAre(40));

    loop.Advance(0.1);
    EXPECT_THAT(reports, ElementsAre(40, 0));
    ASSERT_TRUE(RunUntil([&] { return !robot.IsPlaying(); }));
    loop.Advance(0.1);
    // After the play command the filter is off, and the new play's own 100 arrives.
    EXPECT_THAT(reports, ElementsAre(40, 0, 100));
}

TEST_F(Upload, LostLinkEndsItForGood)
{
    const std::function<void()> losses[] = {
        [&] { robot.DropLinkOn(CreateCommand); }, [&] { robot.DropLinkOn(WriteCommand, 2); },
        [&] { routines.After(0.15, [&] { robot.DropLink(); }); }, // in the pause before the play
    };
    for (const auto& lose : losses) {
        // Arms the loss before the upload starts, since the first command goes out without delay.
        lose();
        Begin();
        loop.Advance(0.5);
        EXPECT_EQ(outcome, Outcome::LinkLost);

        robot.ClearReceived();
        ASSERT_TRUE(Connect());
        // Longer than the resend times of 10 and 3 seconds, so a run that had survived the loss
        // would show itself. Other commands may come from connecting.
        loop.Advance(30);
        EXPECT_THAT(robot.ReceivedTypes(),
                    testing::Each(testing::Not(testing::AnyOf(CreateCommand, WriteCommand, PlayCommand))));
    }
}

TEST_F(Upload, SecondIsRefusedUntilTheFirstHasPlayed)
{
    Begin();
    // Tries a second upload in each frame of the first, its pauses included. The refusal must be
    // there as soon as Start returns.
    for (; !outcome; loop.Step()) {
        std::optional<Outcome> second;
        Start(uploader.Upload(plan, {9}), second);
        ASSERT_EQ(second, Outcome::Busy);
    }
    EXPECT_EQ(robot.File(RunningActionTempPath), Counting(177));
}

TEST_F(Upload, StoppingItFreesTheUploader)
{
    const RoutineHandle first = Begin(1000);
    // Too early for the play command, which waits 0.2 seconds after the last piece.
    loop.Advance(0.1);
    first.Stop();
    loop.Advance(5);
    EXPECT_THAT(robot.Received(PlayCommand), IsEmpty());

    // Had the stopped run kept its claim on the uploader, this one would end with Busy.
    Begin();
    EXPECT_EQ(Finish(), Outcome::Done);
    EXPECT_EQ(robot.File(RunningActionTempPath), Counting(177));
}

} // namespace
} // namespace vorn
