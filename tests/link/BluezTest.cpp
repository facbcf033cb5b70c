/*
 * Runs the link and the uploader over Qt Bluetooth against a simulated robot that StandInBluez
 * offers on a private bus. The loop runs in real time, so the tests wait with Eventually instead
 * of moving a clock. A test emplaces the optional adapter when one should exist, then drives the
 * link and reads what its events left in heard and changes.
 */
#include "engine/FrameLoop.h"
#include "link/ActionData.h"
#include "link/ActionUploader.h"
#include "link/BLEController.h"
#include "link/LinkUi.h"
#include "link/StandInBluez.h"
#include "platform/desktop/QtBleCentral.h"
#include "support/RealTime.h"

using namespace testing;

namespace vorn {
namespace {

struct NoUi : LinkUi {
    void SetWaitingShown(bool) override {}
    void ShowFailure(Outcome) override {}
    void ConfirmFlightAction(std::function<void(bool)> answer) override { answer(true); }
};

/// The link on the real Qt Bluetooth, in real time.
class BluezTest : public Test {
protected:
    // Has to run before the first fixture builds its QtBleCentral.
    static void SetUpTestSuite() { StandInBluez::UsePrivateBus(); }

    BluezTest()
    {
        loop.RunInRealTime();
        link.Init();
    }
    ~BluezTest() override { loop.StopAllRoutines(); }

    /// Whether the connection came about.
    bool Connect()
    {
        // Earlier changes must go first, or the wait would end at once on an old one. A failed
        // attempt reports false, so it ends the wait too.
        changes.clear();
        link.ConnectDevice(SimRobot::Address, SimRobot::Name);
        EXPECT_TRUE(Eventually([&] { return !changes.empty(); }));
        return changes == std::vector{true};
    }

    // Takes data by value because the routine outlives the call that starts it.
    Routine Upload(Bytes data) { outcome = co_await uploader.UploadAndPlay(UploadPlan::ForBlockProgram(), data); }

    FrameLoop loop;
    NoUi ui;
    SimRobot robot;
    std::optional<StandInBluez> bluez;
    QtBleCentral central;
    BLEController link{central};
    ActionUploader uploader{link};
    QString heard;
    std::vector<bool> changes;
    std::optional<Outcome> outcome;
    Subscription onScan = link.ScanDeviceEvent.Subscribe([this](auto address, auto name) { heard = address + name; });
    Subscription onChange =
        link.ConnectedDevChangeEvent.Subscribe([this](auto, auto, bool up) { changes.push_back(up); });
    // Declared last and so destroyed first, before the uploader and link that its routines use.
    RoutineOwner routines;
};

TEST_F(BluezTest, ScansConnectsAndUploadsAProgram)
{
    bluez.emplace(robot);
    robot.faults.chunkSize = 20;
    link.ScanDevice();
    ASSERT_TRUE(Eventually([&] { return !heard.isEmpty(); }));
    EXPECT_EQ(heard, SimRobot::Address + SimRobot::Name);
    EXPECT_TRUE(bluez->IsDiscovering());

    ASSERT_TRUE(Connect());
    EXPECT_EQ(link.GetDeviceDetailInfo().value().sn, SimRobot::SerialNumber);
    EXPECT_TRUE(Eventually([&] { return !bluez->IsDiscovering(); }));

    ActionData program;
    for (int value = 0; value < 10; ++value) {
        Pose pose;
        // Gives each record its own value, so lost or swapped pieces would show in the file.
        pose.fill(value);
        program.Append(pose);
    }
    routines.Start(Upload(program.Data()));
    ASSERT_TRUE(Eventually([&] { return outcome && robot.IsPlaying(); }));
    EXPECT_EQ(outcome, Outcome::Done);
    EXPECT_EQ(robot.File(RunningActionTempPath), program.Data());

    std::vector<Bytes> burst;
    for (std::uint8_t i = 0; i < 20; ++i)
        link.Send(CommandType::States, burst.emplace_back(Bytes{i}));
    // The sends are still queued here, so clearing now loses none of them.
    robot.ClearReceived();
    EXPECT_TRUE(Eventually([&] { return robot.Payloads(CommandType::States) == burst; }));
}

TEST_F(BluezTest, ConnectsAgainAfterARefusalALossAndADisconnection)
{
    bluez.emplace(robot);
    robot.SetPower(false);
    EXPECT_FALSE(Connect());
    robot.SetPower(true);
    ASSERT_TRUE(Connect());

    robot.DropLink();
    ASSERT_TRUE(Eventually([&] { return !link.IsConnected(); }));
    EXPECT_THAT(changes, ElementsAre(true, false));
    ASSERT_TRUE(Connect());

    link.DisConnect();
    EXPECT_TRUE(Eventually([&] { return !robot.IsLinked(); }));
}

TEST_F(BluezTest, GoesOnWithoutAnAdapterAndScansOnceThereIsOne)
{
    link.ScanDevice();
    EXPECT_FALSE(Connect());
    EXPECT_EQ(heard, "");
    bluez.emplace(robot);
    // The scan asked for without an adapter starts by itself once one appears.
    EXPECT_TRUE(Eventually([&] { return !heard.isEmpty(); }));
}

} // namespace
} // namespace vorn
