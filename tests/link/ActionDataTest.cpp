/*
 * Checks how block programs and manual pose lists become the byte records of ActionData. Walk
 * stops at the poses that WalkBlockProgram yields, while OutcomeOf and the ProgramBuild tests go
 * from text through Player::BuildFromText to the finished records. Limits and damage are told
 * apart by the outcome, TooLong or Damaged.
 */
#include "LinkTest.h"
#include "link/BagPlayLocalActionFile.h"
#include "support/ProgramSamples.h"

namespace vorn {
namespace {

using Player = BagPlayLocalActionFile;

Pose PoseWith(const std::map<int, int>& values)
{
    Pose pose{};
    for (const auto& [slot, value] : values)
        pose[slot] = value;
    return pose;
}

// A failed walk is reported here and then read as an empty list, so a test that expects no poses
// still fails on an error.
std::vector<VisualActionData> Walk(const SaveVisualEditorDatas& program)
{
    const auto poses = WalkBlockProgram(program, ClosingPose::Omit);
    EXPECT_TRUE(poses) << poses.Error().reason;
    return poses ? *poses : std::vector<VisualActionData>();
}

Outcome OutcomeOf(const QByteArray& text, ProgramKind kind = ProgramKind::Block)
{
    const Player::Build build = Player::BuildFromText(text, kind);
    EXPECT_TRUE(build || !build.Error().reason.isEmpty());
    return build ? Outcome::Done : build.Error().outcome;
}

TEST(ActionData, RecordHoldsSignsAndMagnitudes)
{
    ActionData data({12, 5});
    data.Append(PoseWith({{2, -35}, {8, -1}, {9, 300}, {47, INT_MIN}}), 40, 5);
    data.Append(Pose{});

    // Of the 59 bytes in a record, 1 to 6 hold the signs, one bit per slot from the top bit down,
    // and 7 to 54 the magnitudes; then come speed, delay and two sound bytes. Slot 8 thus has its
    // sign in 0x80 of byte 2 and its magnitude at 7 + 8 = 15.
    Bytes expected(2 * 59);
    // A magnitude keeps its low byte: 300 leaves 44, and INT_MIN leaves 0, so slot 47 shows as a
    // sign alone. The second record starts at 59, which puts its default speed of 30 at 114. The
    // sound goes into the first record, and the second gets 252 twice.
    const std::pair<int, int> bytes[] = {{1, 0x20}, {2, 0x80}, {6, 0x01}, {9, 35},   {15, 1},    {16, 44},  {55, 40},
                                         {56, 5},   {57, 12},  {58, 5},   {114, 30}, {116, 252}, {117, 252}};
    for (const auto& [offset, value] : bytes)
        expected[offset] = static_cast<std::uint8_t>(value);
    EXPECT_EQ(data.Data(), expected);
}

TEST(ActionData, SoundKeys)
{
    // SetBgmVal puts 12 first even for 11 or x and turns 256 into 252, while FromKey keeps the 11
    // and wraps 256 to 0. Without a slash SetBgmVal gives no value, which makes a program Damaged.
    const struct {
        const char* key;
        SoundBytes inEditor;
        std::optional<SoundBytes> stored;
    } cases[] = {
        {"", {252, 252}, {{252, 252}}},   {"12/005", {12, 5}, {{12, 5}}}, {"11/ +7 ", {11, 7}, {{12, 7}}},
        {"12/256", {12, 0}, {{12, 252}}}, {"x/3", {0, 252}, {{12, 3}}},   {"12", {252, 252}, std::nullopt},
    };
    for (const auto& [key, inEditor, stored] : cases) {
        EXPECT_EQ(SoundBytes::FromKey(key), inEditor) << key;
        EXPECT_EQ(SoundBytes::SetBgmVal(key), stored) << key;
    }
}

TEST(BlockWalk, SlotsCarryOverUntilTheRestPose)
{
    BlockSample s;
    s.Action({s.Joint(9, "loose blocks are not even read")});
    const auto program = s.Start({
        s.Action({s.Joint(1, "20"), s.Joint(23, "", {250, 70, 0, 141, 202, 250})}, "40", "5"),
        s.Command(SingleCommandType::OpenFire),
        s.Joint(4, "99"),
        s.Action({s.Joint(3, "-10"), s.Joint(23, ""), s.Loop("2", {s.Action()})}),
        s.Command(SingleCommandType::RobotPose),
        s.Action({s.Joint(2, "1"), s.Joint(2, "7")}),
    });
    // The pack of joint 23 fills slots 23 to 28, and joint 23 without a pack clears them, while
    // slot 1 carries over. Speed and delay fall back to their defaults. The rest pose clears the
    // slots, and the later of two values for slot 2 wins. A joint outside an action or a loop
    // inside one adds nothing.
    const std::vector<VisualActionData> expected{
        {PoseWith({{1, 20}, {23, 250}, {24, 70}, {26, 141}, {27, 202}, {28, 250}}), 40, 5},
        {PoseWith({{1, 20}, {3, -10}})},
        {},
        {PoseWith({{2, 7}})},
    };
    EXPECT_EQ(Walk(program), expected);
}

TEST(BlockWalk, PassesOverDancesAndReportsOnlyActions)
{
    BlockSample s;
    auto program = s.Start({s.Loop("2", {s.Action({}, "40", "5")}), 99, s.Command(SingleCommandType::RobotPose)});
    // Makes 99 a known dance; without it the reference would count as a missing block and fail the
    // walk.
    program.DanceBmSaveData.emplace_back().Id = 99;
    std::vector<int> delays;
    const auto poses = WalkBlockProgram(program, ClosingPose::Append,
                                        [&](const VisualActionData& action) { delays.push_back(action.Delay); });
    ASSERT_TRUE(poses);
    EXPECT_EQ(poses->size(), 4U);
    EXPECT_THAT(delays, ElementsAre(5, 5));
}

TEST(BlockWalk, LoopsRepeatInFull)
{
    BlockSample s;
    const auto move = [&](const char* value) { return s.Action({s.Joint(0, value)}); };
    const auto program = s.Start(
        {s.Loop("3", {move("1"), s.Loop("2", {move("2")})}), s.Loop("0", {move("3")}), s.Loop("-1", {move("4")})});
    std::vector<int> values;
    for (const VisualActionData& pose : Walk(program))
        values.push_back(pose.JointsData[0]);
    EXPECT_THAT(values, ElementsAre(1, 2, 2, 1, 2, 2, 1, 2, 2));
}

TEST(BlockWalk, SizeIsKnownBeforeAnythingIsExpanded)
{
    BlockSample s;
    const auto nest = [&](int depth, const char* times, int block) {
        while (depth-- > 0)
            block = s.Loop(times, {block});
        return block;
    };
    // 255 * 257 = 65535 poses, the most a program may hold.
    const int longest = s.Loop("255", {s.Loop("257", {s.Action()})});
    EXPECT_THAT(Walk(s.Start({longest})), SizeIs(65535));
    EXPECT_EQ(OutcomeOf(FileText(s.Start({longest, s.Action()}))), Outcome::TooLong);
    // The product of these counts is far beyond 64 bits, so the count must be capped: a wrapped
    // one could land below the limit.
    EXPECT_EQ(OutcomeOf(FileText(s.Start({nest(30, "2147483647", s.Action())}))), Outcome::TooLong);

    // Each of these would outlast the test if it were walked.
    EXPECT_THAT(Walk(s.Start({nest(30, "2147483647", s.Command(SingleCommandType::OpenFire))})), IsEmpty());
    // Two references per level make 2 to the 100th paths, so the size of a block has to be worked
    // out once and reused.
    int shared = s.Loop("2", {});
    for (int depth = 0; depth < 100; ++depth)
        shared = s.Loop("1", {shared, shared});
    EXPECT_THAT(Walk(s.Start({shared})), IsEmpty());

    // This would give a single pose, so the refusal is for its depth.
    const auto deepest = WalkBlockProgram(s.Start({nest(100'000, "1", s.Action())}), ClosingPose::Omit);
    EXPECT_FALSE(deepest);
}

TEST(BlockWalk, DamagedProgramFailsWithAReason)
{
    // Each lambda gets a fresh sample and returns the id to start from. For the id twice, nextId
    // is set back to the id just given out, so the next loop shares it.
    const std::pair<const char*, int (*)(BlockSample&)> cases[] = {
        {"speed", [](BlockSample& s) { return s.Action({}, "256"); }},
        {"delay", [](BlockSample& s) { return s.Action({}, "30", "-1"); }},
        {"loop count", [](BlockSample& s) { return s.Loop("many", {}); }},
        {"angle", [](BlockSample& s) { return s.Action({s.Joint(0, "1.5")}); }},
        {"joint above", [](BlockSample& s) { return s.Action({s.Joint(48, "0")}); }},
        {"joint below", [](BlockSample& s) { return s.Action({s.Joint(-1, "0")}); }},
        {"short pack", [](BlockSample& s) { return s.Action({s.Joint(23, "0", Bytes(5))}); }},
        {"missing block", [](BlockSample&) { return 99; }},
        {"missing joint", [](BlockSample& s) { return s.Action({99}); }},
        {"cycle", [](BlockSample& s) { return s.Loop("2", {s.Loop("2", {0})}); }},
        {"id twice", [](BlockSample& s) { return s.nextId = s.Action(), s.Loop("2", {}); }},
        {"sound key", [](BlockSample& s) { return s.program.BgAudioKey = "12", s.Action(); }},
    };
    for (const auto& [name, makeBlock] : cases) {
        BlockSample s;
        EXPECT_EQ(OutcomeOf(FileText(s.Start({makeBlock(s)}))), Outcome::Damaged) << name;
    }
    EXPECT_EQ(OutcomeOf(R"({"ActionBmSaveData":[{"Id":1}]})"), Outcome::Damaged);
    for (const ProgramKind kind : {ProgramKind::Block, ProgramKind::Manual}) {
        for (const char* text : {"", "null", "[]", R"({"BgAudioKey":"12/001")"})
            EXPECT_EQ(OutcomeOf(text, kind), Outcome::Damaged) << text;
    }
}

TEST(ProgramBuild, BlockProgramEndsAtRest)
{
    BlockSample s;
    // With no start block there are no records; an empty one still gives the closing rest pose,
    // which then carries the sound.
    EXPECT_THAT(*Player::BuildFromText(FileText(s.program), ProgramKind::Block), IsEmpty());
    s.program.BgAudioKey = "12/005";
    const VisualActionData rest;
    EXPECT_EQ(*Player::BuildFromText(FileText(s.Start({})), ProgramKind::Block),
              ActionData::FromPoses({&rest, 1}, {12, 5}));
}

TEST(ProgramBuild, ManualProgramGivesARecordPerPose)
{
    ManulDataInfo program = ManualSample(3);
    program.BgAudioKey = "12/045";
    const std::vector<VisualActionData> poses{{Pose{-1}}, {Pose{-2}}, {Pose{-3}}};
    EXPECT_EQ(*Player::BuildFromText(program.ToJson(), ProgramKind::Manual), ActionData::FromPoses(poses, {12, 45}));
    EXPECT_FALSE(Player::LocalManualFile2SH("no such file"));
    // A manual pose may consist of JointData alone and then takes the default speed and delay,
    // whereas an action block with just an Id is refused.
    EXPECT_EQ(*Player::BuildFromText(R"({"BgAudioKey":"","ManualSaveInfo":[{"JointData":[-1]}]})", ProgramKind::Manual),
              ActionData::FromPoses(std::span(poses).first(1)));

    program.ManualSaveInfo.assign(65536, {{0}});
    EXPECT_EQ(OutcomeOf(program.ToJson(), ProgramKind::Manual), Outcome::TooLong);
}

} // namespace
} // namespace vorn
