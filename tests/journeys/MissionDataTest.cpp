/*
 * Checks the built-in mission data without launching the app: sounds, covers, poses and the
 * answers of the block missions. Each test walks the catalogue for one or both program kinds and
 * names the mission in its trace, so a failure points at the entry to correct. A shared helper
 * holds the pose limits for both kinds, and the last test feeds the parsers small hand-made texts.
 */
#include "actions/sounds/RobotSounds.h"
#include "blocks/workspace/BlockKinds.h"
#include "manual/missions/MissionCatalogue.h"
#include "manual/missions/MissionPoses.h"
#include "records/JsonHelper.h"

#include <QImage>

namespace vorn {
namespace {

using MissionCatalogue::Missions;
using testing::ElementsAre;

bool Holds(ValueRange range, int value)
{
    return range.Min <= value && value <= range.Max;
}

// Joints below 12 are held to a default ValueRange, and the arms to the narrower table where it
// has an entry, otherwise to the editor's range. Joint 15 must lie within 0 to 75, for example,
// while joint 13 follows JointRange. A pose that is too short makes at() throw, which fails the
// test.
void ExpectSafeToStandThrough(const std::vector<int>& pose)
{
    constexpr int FirstArmJoint = 12;
    // The games allow the arms less than the editors do.
    const std::map<int, ValueRange> narrower{{12, {-160, 30}}, {15, {0, 75}}, {16, {-30, 160}}, {19, {-75, 0}}};
    for (int joint = 0; joint < PosableJointCount; ++joint) {
        const ValueRange range = joint < FirstArmJoint      ? ValueRange()
                                 : narrower.contains(joint) ? narrower.at(joint)
                                                            : JointRange(static_cast<RobotJointType>(joint));
        EXPECT_TRUE(Holds(range, pose.at(joint))) << "joint " << joint;
    }
}

TEST(MissionData, UnlocksEverySoundOnce)
{
    QStringList unlocked;
    for (const ProgramKind kind : {ProgramKind::Manual, ProgramKind::Block}) {
        for (const MissionModel& mission : Missions(kind)) {
            SCOPED_TRACE(mission.GameKeyName.toStdString());
            EXPECT_EQ(mission.AudioKeyNames.size(), 3u);
            unlocked += QStringList(mission.AudioKeyNames.begin(), mission.AudioKeyNames.end());
            EXPECT_TRUE((RobotSounds::NormalAudios() + RobotSounds::NeedUnLockAudios()).contains(mission.BgAudioName));
            // QImage opens resources by a path that starts with a colon, not by a URL, so the
            // colon is put before the URL's path.
            EXPECT_FALSE(QImage(":" + mission.Cover.path()).isNull());
        }
    }
    // The comparison ignores order but counts repeats, so a sound unlocked twice fails just as one
    // that no mission unlocks.
    EXPECT_THAT(unlocked, testing::UnorderedElementsAreArray(RobotSounds::NeedUnLockAudios()));
}

TEST(MissionData, NoPoseIsPassedByStandingStill)
{
    constexpr int ComparedJoints = 22;
    constexpr int Tolerance = 15;
    for (const MissionModel& mission : Missions(ProgramKind::Manual)) {
        SCOPED_TRACE(mission.GameKeyName.toStdString());
        const auto poses = MissionPoses::OfManualMission(mission);
        ASSERT_FALSE(poses.empty());
        // The first pose is compared with all joints at zero, each later one with the pose before
        // it.
        std::vector<int> before(ComparedJoints);
        for (const std::vector<int>& pose : poses) {
            ExpectSafeToStandThrough(pose);
            int largestMove = 0;
            for (int joint = 0; joint < ComparedJoints; ++joint)
                largestMove = std::max(largestMove, std::abs(pose[joint] - before[joint]));
            // At least one joint has to move by more than twice the tolerance. If it goes from 40
            // to 71, a robot at 55 is still within 15 of the old pose but already 16 away from the
            // new one, so no single stance fits both.
            EXPECT_GT(largestMove, 2 * Tolerance);
            before = pose;
        }
    }
}

TEST(MissionData, EveryAnswerCanBeEnteredWithThePickers)
{
    const std::vector<Bytes> colours{{0, 141, 202}, {250, 153, 59}, {206, 17, 38}, {250, 250, 250}, {0, 0, 0}};
    for (const MissionModel& mission : Missions(ProgramKind::Block)) {
        SCOPED_TRACE(mission.GameKeyName.toStdString());
        const auto poses = MissionPoses::BlockMissionDataToList(mission);
        ASSERT_FALSE(poses.empty());
        std::ranges::for_each(poses, ExpectSafeToStandThrough);
        const auto answer = JsonHelper::FormJosn<SaveVisualEditorDatas>(mission.MissionData.toUtf8()).value();
        for (const ActionBlockModel& action : answer.ActionBmSaveData) {
            EXPECT_TRUE(Holds(ActionBlockUI::SpeedRange, action.Speed.toInt()));
            EXPECT_TRUE(Holds(ActionBlockUI::DelayRange, action.Delay.toInt()));
        }
        for (const LoopBlockModel& loop : answer.LoopBmSaveData)
            EXPECT_TRUE(Holds(LoopBlockUI::LoopRange, loop.LoopTimes.toInt()));
        for (const ActionBlockChildModel& joint : answer.ActionChildBmSaveData) {
            const Bytes& pack = joint.bagData;
            // The first and last pack bytes are switches, either off at 0 or on at 250.
            EXPECT_THAT((Bytes{pack[0], pack[5]}), testing::Each(testing::AnyOf(0, 250)));
            EXPECT_LE(pack[1], 100);
            // The three colour bytes are matched as a whole. A mixture such as 0, 153, 59 fails
            // although each of its bytes occurs in the list.
            EXPECT_THAT(colours, testing::Contains(Bytes{pack[2], pack[3], pack[4]}));
        }
    }
    EXPECT_TRUE(Missions(ProgramKind::Block).front().IsUseTipModel);
}

TEST(MissionData, PoseLinesTakeAnyLineEndButOnlyNumbers)
{
    // Spaces around a number are ignored and an empty line makes no pose, so this text gives three
    // poses of different lengths.
    EXPECT_THAT(MissionPoses::OfManualMission({.MissionData = "1, -2 ,3\r\n\n4\r5\n"}),
                ElementsAre(ElementsAre(1, -2, 3), ElementsAre(4), ElementsAre(5)));
    // One bad entry empties the whole result. The numbers before it are not kept, and a gap
    // between two commas is not skipped.
    for (const char* damaged : {"", "1,x", "1,,2"}) {
        EXPECT_TRUE(MissionPoses::OfManualMission({.MissionData = damaged}).empty());
        EXPECT_TRUE(MissionPoses::BlockMissionDataToList({.MissionData = damaged}).empty());
    }
}

} // namespace
} // namespace vorn
