/*
 * Walks fixed routes through the app, first undisturbed and then again under one fault after
 * another. The undisturbed walk must reach its end, which proves that the route itself is valid,
 * while a walk under a fault may stop early. After each walk ExpectNoHarm goes home, checks the
 * saved programs and lifts the faults, so that the next walk can start from the home screen. Robot
 * and service faults share one fixture and differ in their lists of trips.
 */
#include "app/FileDicConfig.h"
#include "faults/Ordeal.h"
#include "harness/BlockMissions.h"
#include "manual/missions/MissionCatalogue.h"
#include "manual/missions/MissionProgress.h"

namespace vorn {
namespace {

/// The controls that a user taps, from the home screen on.
struct Trip {
    // Ends up in the test's name, so it must be unique within its list and made of letters, digits
    // or underscores.
    const char* name;
    // Most entries are paths of controls. Travel treats "passed" and "firstStep" as calls instead,
    // and types a text into a control whose path contains "Input".
    QStringList taps;
};

const Trip RobotTrips[] = {
    {"Library", {"ToActionBtn", "Attack", "StateBtn"}},
    {"StoredProgram", {"ToProgramBtn", "BlockBtn", "LoadBtn", "ProgrameActionPanel/PlayBtn"}},
    {"Download", {"ToActionBtn", "DownloadBtn", "Moon Disco", "downloadBtn"}},
    {"RemoteControl", {"ToBTControlBtn", "LeftHandBtn", "PackageBtn", "GasToggle", "NavBarPanel/BackBtn"}},
    {"BlockEditor", {"ToProgramBtn", "BlockBtn", "LoadBtn", "EditBtn", "PlayBtn", "NavBarPanel/BackBtn"}},
    {"PoseEditor",
     {"ToProgramBtn", "CustomizeBtn", "StartBtn", "JointToggle_03", "StartBtn", "SyncBtn", "slot 01", "PlayBtn",
      "NavBarPanel/BackBtn"}},
    {"PoseMission", {"ToMissionsBtn", "CustomizeBtn", "MM0", "StartBtn", "StartBtn", "SyncBtn", "slot 01"}},
    {"BlockMission", {"ToMissionsBtn", "BlockBtn", "BM0", "StartBtn", "firstStep", "PlayBtn"}},
    {"LibraryRecording", {"ToActionBtn", "CameraBtn", "m_start_btn", "ActionsRecordVideoPanel/Attack", "m_stop_btn"}},
    // Away and back again, so that the whole connection sequence is heard.
    {"Connection", {"SettingBtn", "MenuDevice", "disconnectBtn", "connectBtn", "VORN-M-0042", "volumeSlider"}},
};

const Trip ServiceTrips[] = {
    {"Download", {"ToActionBtn", "DownloadBtn", "Moon Disco", "downloadBtn"}},
    {"Banners", {"NotificationBtn", "RightBtn"}},
    {"TeachingVideo", {"ToProgramBtn", "BlockBtn", "NavBarPanel/HelpBtn"}},
    {"ProgramUpload", {"ToProgramBtn", "BlockBtn", "LoadBtn", "UpFileBtn", "confirmBtn"}},
    {"Leaderboard", {"ToMissionsBtn", "CustomizeBtn", "MM0/GradeBtn"}},
    {"Feedback", {"SettingBtn", "MenuFeedback", "InputQuestion", "SubmitBtn"}},
    {"Grade", {"passed", "userNameInput", "confirmBtn"}},
};

// TEST_P names a suite by the word it is given, so the two aliases below turn this one fixture
// into two suites, each with its own trips.
class TripTest : public Ordeal, public testing::WithParamInterface<Trip> {
protected:
    /// As far as the controls can be found. Returns whether that was all the way.
    bool Travel(const std::function<void()>& meanwhile = [] {})
    {
        for (const QString& tap : GetParam().taps) {
            // The two special entries must be handled before IsShown is asked, since a name that
            // is not on the screen ends the trip.
            if (tap == "passed")
                MissionProgress::Pass(MissionCatalogue::Missions(ProgramKind::Manual)[0], 30'000, ProgramKind::Manual);
            else if (tap == "firstStep")
                BuildFirstStep();
            else if (!IsShown(tap))
                return false;
            else if (tap.contains("Input"))
                Type(tap, "Juno");
            else
                Tap(tap);
            // A tap is followed by at least 0.7 seconds, and by up to 10 seconds while the app is
            // waiting. After that the trip goes on even if the wait has not ended.
            for (int tenth = 0; tenth < 7 || (IsWaiting() && tenth < 100); ++tenth) {
                meanwhile();
                Advance(0.1);
            }
        }
        Advance(3);
        return true;
    }

    void BuildFirstStep()
    {
        // A fault may have kept the editor from opening or cut the link. BuildNextStep would then
        // fail its assertions, so the step is left out and the trip moves on to its next tap.
        if (TopPanel() == UIPanel::BlockGamePanel && !IsWaiting() && robot.IsLinked())
            BuildNextStep(*this, MissionCatalogue::Missions(ProgramKind::Block)[0]);
    }

    // The faults last until the end of this method, so the way home has to work while they are
    // still in force.
    void ExpectNoHarm()
    {
        ExpectAWayHome();
        ExpectProgramsIntact();
        // ExpectProgramsIntact looks at listed programs only, so a program that has vanished is
        // caught here.
        EXPECT_TRUE(FileDicConfig::Instance().GetBlockFileNameKey("Blocks"));
        EXPECT_TRUE(FileDicConfig::Instance().GetManualFileNameKey("Poses"));
        EndFaults();
    }
};

using RobotFaults = TripTest;
using ServiceFaults = TripTest;

TEST_P(RobotFaults, TheLinkIsLostAtEachCommand)
{
    ASSERT_TRUE(Travel());
    // Taken before going home, since leaving the screens may send the robot further commands.
    const std::vector<CommandType> commands = robot.ReceivedTypes();
    ExpectNoHarm();

    std::map<CommandType, int> seen;
    // If the trip sent A, B, B, B, the link is dropped at the first A, the first B and the second
    // B, each in a walk of its own.
    for (const CommandType type : commands) {
        // The third piece of a file is like the second.
        if (++seen[type] > 2)
            continue;
        SCOPED_TRACE(testing::Message() << "at command " << static_cast<int>(type) << " number " << seen[type]);
        // The previous round ended without a link. Connecting comes before the drop is set, so
        // that the commands of connecting do not set it off.
        EnsureRobot();
        robot.DropLinkOn(type, seen[type]);
        Travel();
        // Shows that the walk got as far as the chosen command and that the fault really struck.
        EXPECT_FALSE(robot.IsLinked());
        ASSERT_NO_FATAL_FAILURE(ExpectNoHarm());
    }
}

TEST_P(RobotFaults, TheRobotIsSilentOrTalksRubbish)
{
    for (const std::optional<CommandType> unheard :
         {std::optional<CommandType>(), std::optional(CommandType::WriteDataToNewFileAndWriteSuccess)}) {
        // ExpectNoHarm has ended the earlier silence by the time the next round sets its own.
        robot.Silence(unheard);
        Travel();
        ASSERT_NO_FATAL_FAILURE(ExpectNoHarm());
    }
    Travel([this] { BabbleOnce(); });
    ExpectNoHarm();
}

TEST_P(ServiceFaults, TheServiceIsDownSlowOrMisshapen)
{
    MissionProgress::FindGrade(ProgramKind::Manual, 0)->IsDone = true;
    ASSERT_TRUE(Travel());
    ExpectNoHarm();

    std::vector<std::function<void()>> faults{[this] { service.SetDown(true); }, [this] { service.SetStalled(true); }};
    // These bodies follow the two faults above, so they are faults 2 to 7 in the trace: fault 2 is
    // "<html>" and fault 5 is the code 2000 without data. The lambdas copy the pointer because
    // they run after this loop has ended.
    for (const char* body : {"<html>", "[]", R"({"code":"x","data":7})", R"({"code":2000})",
                             R"({"code":2000,"data":{"content":[null,1,{"id":[],"name":{}}]}})",
                             R"({"code":2000,"data":{"content":{"video_url":5,"rank":[],"percent":{}}}})"})
        faults.emplace_back([this, body] { MisshapeReplies(body); });
    for (std::size_t index = 0; index < faults.size(); ++index) {
        SCOPED_TRACE(testing::Message() << "fault " << index);
        faults[index]();
        Travel();
        ASSERT_NO_FATAL_FAILURE(ExpectNoHarm());
    }
}

const auto TripName = [](const auto& test) { return test.param.name; };
// With the prefix left empty, a test is called RobotFaults.TheLinkIsLostAtEachCommand/Library, for
// example.
INSTANTIATE_TEST_SUITE_P(, RobotFaults, testing::ValuesIn(RobotTrips), TripName);
INSTANTIATE_TEST_SUITE_P(, ServiceFaults, testing::ValuesIn(ServiceTrips), TripName);

} // namespace
} // namespace vorn
