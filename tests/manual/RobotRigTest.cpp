/*
 * Checks where a pose puts the robot's parts, by following spots that are fixed to them. Locate()
 * works out a spot's place on a new rig for each call, from a sparse set of joint values, so the
 * first three tests just compare places. The last one sets two poses on one rig, to see that
 * nothing of the first survives.
 */
#include "manual/model/RobotRig.h"

#include <gtest/gtest.h>

#include <map>

namespace vorn {
namespace {

using Values = std::map<int, qreal>;

// A spot on the robot: a part, and an offset from its pivot.
struct Spot {
    int part;
    // In the part's own axes: Locate() turns it with the part before adding it to the position.
    QVector3D offset;
};

constexpr Spot LeftHeel{5, {0, -7, 0}}, LeftToe{5, {0, -7, 15}}, LeftOuterSole{5, {8, -7, 0}};
constexpr Spot LeftHand{15, {0, -20, 0}}, RightHand{19, {0, -20, 0}}, Nose{22, {0, 15, 19}};
constexpr QVector3D Left{1, 0, 0}, Up{0, 1, 0}, Forward{0, 0, 1};

QVector3D Locate(Spot spot, const Values& values)
{
    // Joints that `values` leaves out stay at 0.
    QList<qreal> pose(skeleton::JointCount);
    for (const auto& [joint, value] : values)
        pose[joint] = value;
    RobotRig rig;
    rig.SetPose(pose);
    return rig.Part(spot.part)->Position() + rig.Part(spot.part)->Rotation() * spot.offset;
}

TEST(RobotRig, JointsMoveAsTheirNamesAndRangesSay)
{
    const struct {
        const char* what;
        int joint;
        qreal value;
        Spot spot;
        QVector3D direction;
        Values start;
    } cases[] = {
        {"hip spreads the leg", 0, 20, LeftHeel, Left},
        {"thigh kicks forward", 1, -50, LeftHeel, Forward},
        {"knee bends backward", 2, -90, LeftHeel, -Forward},
        {"calf tips forward", 3, -50, LeftHeel, Forward},
        {"ankle lifts the toes", 4, -20, LeftToe, Up},
        {"foot lowers its outer edge", 5, -20, LeftOuterSole, -Up},
        {"shoulder reaches forward", 12, -90, LeftHand, Forward},
        {"shoulder reaches overhead", 12, -170, LeftHand, Up},
        {"arm lifts outward", 13, -70, LeftHand, Left},
        {"elbow swings a bent arm outward", 14, 90, LeftHand, Left, {{15, 85}}},
        {"forearm bends forward", 15, 85, LeftHand, Forward},
        {"waist turns the face left", 20, 20, Nose, Left},
        {"waist carries the arms", 20, 20, RightHand, Forward},
        {"neck turns the face left", 21, 40, Nose, Left},
        {"head looks up", 22, 10, Nose, Up},
    };
    for (const auto& c : cases) {
        Values moved = c.start;
        moved[c.joint] = c.value;
        // The start values are in both poses, so the travel is due to the one joint.
        const QVector3D travel = Locate(c.spot, moved) - Locate(c.spot, c.start);
        // 0.55 allows about 57 degrees off the named direction, as spots travel on arcs. A spot
        // that stays put gives a zero vector and fails.
        EXPECT_GT(QVector3D::dotProduct(travel.normalized(), c.direction), 0.55f) << c.what;
    }
}

TEST(RobotRig, MirroredValuesGiveAMirroredPose)
{
    const Values left{{0, 15},    {1, -40},  {2, -70}, {3, -25}, {4, 12}, {5, -8},
                      {12, -120}, {13, -35}, {14, 50}, {15, 65}, {20, 17}};
    Values right;
    // Joints 0 to 5 have their twins 6 higher, 12 to 15 have them 4 higher, and 20 is its own:
    // {13, -35} becomes {17, 35}.
    for (const auto& [joint, value] : left)
        right[joint < 6 ? joint + 6 : joint < 16 ? joint + 4 : joint] = -value;

    const QVector3D mirror(-1, 1, 1), offset(3, -5, 7);
    for (const auto& [leftPart, rightPart] : {std::pair{5, 11}, {15, 19}, {22, 22}}) {
        const QVector3D expected = Locate({leftPart, offset}, left) * mirror;
        EXPECT_LT(Locate({rightPart, offset * mirror}, right).distanceToPoint(expected), 0.01f) << rightPart;
    }
}

TEST(RobotRig, SolesStayLevelInAStraddleAndInASquat)
{
    // The turns cancel out. In the squat the thigh goes 45 forward, the knee 90 back and the calf
    // 45 forward.
    for (const Values& pose : {Values{{0, 20}, {5, -20}}, Values{{1, -45}, {2, -90}, {3, -45}}}) {
        EXPECT_NEAR(Locate(LeftToe, pose).y(), Locate(LeftHeel, pose).y(), 0.01);
        EXPECT_NEAR(Locate(LeftOuterSole, pose).y(), Locate(LeftHeel, pose).y(), 0.01);
    }
}

TEST(RobotRig, APoseReplacesTheLastOneWhateverItsLength)
{
    RobotRig rig;
    const QVector3D rest = rig.Part(LeftHand.part)->Position();

    rig.SetPose(QList<qreal>(48, 30));
    EXPECT_EQ(rig.Pose(), QList<qreal>(skeleton::JointCount, 30));
    EXPECT_NE(rig.Part(LeftHand.part)->Position(), rest);

    // Joint 0 moves the leg, so the hand is back at rest only if the joints without a value have
    // lost their 30.
    rig.SetPose({10});
    EXPECT_EQ(rig.Turns(), skeleton::Turns{-10});
    EXPECT_EQ(rig.Part(LeftHand.part)->Position(), rest);
}

} // namespace
} // namespace vorn
