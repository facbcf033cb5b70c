/*
 * Drives BLEController through connecting, its opening sequence and the ways a link ends, with a
 * simulated robot and a clock that loop.Advance moves. Begin starts a connection without waiting,
 * so a test can step in halfway, while Connect tells how it came out. The subscriptions write to
 * events in the order raised, so the tests check order as well as content.
 */
#include "LinkTest.h"

namespace vorn {
namespace {

using enum CommandType;

class Connection : public testing::Test, public SimLink {
protected:
    void Begin() { link.ConnectDevice(SimRobot::Address, SimRobot::Name); }
    void RunUntilSent(CommandType type, std::size_t count = 1)
    {
        // Waits for exactly this count, so the robot must not have received more already.
        ASSERT_TRUE(RunUntil([&] { return robot.Received(type).size() == count; }));
    }
    void ExpectIdle()
    {
        EXPECT_FALSE(link.IsConnected());
        EXPECT_FALSE(robot.IsLinked());
        EXPECT_FALSE(ui.isWaiting);
        EXPECT_EQ(link.DevName(), "");
    }

    QStringList events;
    Subscription changes =
        link.ConnectedDevChangeEvent.Subscribe([this](const QString&, const QString& name, bool isConnected) {
            events << (isConnected ? "ready " : "lost ") + name;
        });
    Subscription ends = link.DisConnectEvent.Subscribe([this] { events << "ended"; });
};

TEST_F(Connection, ScanReportsOnlyRobots)
{
    QSet<QString> names;
    const Subscription found =
        link.ScanDeviceEvent.Subscribe([&](const QString&, const QString& name) { names << name; });
    // A robot is known by a name that starts with "VORN-M-" in this very case, even if nothing
    // follows.
    for (const char* name : {"VORN-M-", "vorn-m-1", " VORN-M-1", "VORN-M", "Lamp"})
        central.Advertise(name, name);
    link.ScanDevice();
    loop.Advance(1);
    EXPECT_THAT(names, testing::UnorderedElementsAre("VORN-M-", "VORN-M-0042"));
}

TEST_F(Connection, RescanPausesASecondAndStartsOneScan)
{
    const LogSpy log;
    link.ScanDevice();
    link.Rescan();
    link.Rescan();
    loop.Advance(0.9);
    EXPECT_FALSE(central.IsScanning());
    loop.Advance(0.2);
    EXPECT_TRUE(central.IsScanning());
    EXPECT_EQ(log.Count("Can't"), 0);

    link.Close();
    EXPECT_FALSE(central.IsInitialized());
    link.Init();
    link.ScanDevice();
    EXPECT_TRUE(central.IsInitialized() && central.IsScanning());
}

TEST_F(Connection, SequenceAsksInOrderUnderTheOverlay)
{
    link.ScanDevice();
    Begin();
    link.Send(StopMove); // too early
    EXPECT_TRUE(RunUntil([&] { return !ui.isWaiting; }));

    EXPECT_THAT(events, ElementsAre("ready VORN-M-0042"));
    // StopMove is missing, so a message sent before the link is up is dropped, not queued.
    EXPECT_THAT(robot.ReceivedTypes(), ElementsAre(HandShake, GetFolderActionNames, GetFolderActionNames,
                                                   CheckDevicesMsg, States, CheckDevicesMsg, SwitchToBackups));
    EXPECT_THAT(Gaps(robot.Received()), ElementsAre(Lasts(0), Lasts(0), Lasts(0), Lasts(0.3), Lasts(0.5), Lasts(0.5)));
    EXPECT_THAT(robot.Payloads(GetFolderActionNames), ElementsAre(Ascii("Action/land"), Ascii("Action/rack")));
    EXPECT_THAT(robot.Payloads(SwitchToBackups), ElementsAre(Bytes{0}));
    EXPECT_FALSE(central.IsScanning());
}

TEST_F(Connection, LearnsNamesAndDetailsThroughChoppedLateReplies)
{
    // Three-byte pieces can cut a two-byte character in half. The second connection must replace
    // the names, not add to them, and names and details outlast the disconnection.
    robot.faults = {.latency = 0.4, .chunkSize = 3};
    for (int connection = 0; connection < 2; ++connection) {
        ASSERT_TRUE(Connect());
        EXPECT_EQ(link.GetActionNameDic().at(ActionType::Land), robot.ActionNames("Action/land"));
        EXPECT_EQ(link.GetActionNameDic().at(ActionType::Rack), robot.ActionNames("Action/rack"));
        link.DisConnect();
    }
    EXPECT_THAT(link.GetActionNameDic().at(ActionType::Land), testing::Contains("挥剑"));
    EXPECT_EQ(link.GetDeviceDetailInfo().value().sn, SimRobot::SerialNumber);
}

TEST_F(Connection, HandshakeGetsThreeTries)
{
    // The first handshake stays unanswered and the reply to the second is corrupted, so the third
    // and last try succeeds.
    robot.Silence(HandShake, 1);
    robot.faults.framesToCorrupt = 1;
    EXPECT_TRUE(Connect());
    EXPECT_THAT(Gaps(robot.Received(HandShake)), ElementsAre(Lasts(1), Lasts(1)));

    link.DisConnect();
    robot.ClearReceived();
    events.clear();
    robot.Silence();
    EXPECT_FALSE(Connect());
    EXPECT_THAT(robot.ReceivedTypes(), ElementsAre(HandShake, HandShake, HandShake));
    // Giving up ends like a call of DisConnect: "ended" comes first, and "lost " carries no name.
    EXPECT_THAT(events, ElementsAre("ended", "lost "));
    ExpectIdle();
}

TEST_F(Connection, NameListsShareThreeTimeouts)
{
    const Bytes land = Ascii("Action/land");
    const Bytes rack = Ascii("Action/rack");
    // Both lists draw on the same three timeouts. After one on the first list, two are left for
    // the second: land, land, rack, rack. With 5 s for each try, 20 s cover them all.
    const std::pair<int, std::vector<Bytes>> cases[] = {
        {0, {land, rack, rack, rack}}, {1, {land, land, rack, rack}}, {3, {land, land, land}}};
    for (const auto& [groundTimeouts, requests] : cases) {
        robot.ClearReceived();
        robot.Silence(GetFolderActionNames, groundTimeouts);
        Begin();
        // Waits for the request that does get its answer, then silences the robot for the second
        // list. With three timeouts there is no such request.
        if (groundTimeouts < 3) {
            RunUntilSent(GetFolderActionNames, groundTimeouts + 1);
            robot.Silence(GetFolderActionNames);
        }
        loop.Advance(20);
        EXPECT_EQ(robot.Payloads(GetFolderActionNames), requests);
        EXPECT_THAT(Gaps(robot.Received(GetFolderActionNames)).back(), Lasts(5));
        ExpectIdle();
    }
}

TEST_F(Connection, OnlyTheEndByteEndsAListAndARepeatStartsItAfresh)
{
    robot.Silence(GetFolderActionNames, 1);
    Begin();
    RunUntilSent(GetFolderActionNames);
    robot.Notify({GetFolderActionNames, {}});
    robot.Notify({GetFolderActionNames, Ascii("Dance")});
    // None of these ends the list: no byte, another byte, or FC twice. It takes a single FC.
    for (const char* other : {"", "FA", "FC FC"})
        robot.Notify({GetFileNameDoneorRobotShutDown, Hex(other)});
    loop.Advance(4);
    EXPECT_THAT(link.GetActionNameDic().at(ActionType::Land), ElementsAre("Dance"));
    EXPECT_THAT(robot.Received(GetFolderActionNames), SizeIs(1));

    // The 5 s timeout passes and the request is repeated, which drops "Dance" from the first try.
    loop.Advance(4);
    EXPECT_EQ(link.GetActionNameDic().at(ActionType::Land), robot.ActionNames("Action/land"));
}

TEST_F(Connection, LinkLostAtAnyStepIsNeverReportedAsReady)
{
    const std::pair<CommandType, int> steps[] = {
        {HandShake, 1}, {GetFolderActionNames, 1}, {GetFolderActionNames, 2}, {CheckDevicesMsg, 1},
        {States, 1},    {CheckDevicesMsg, 2}};
    for (const auto& [type, nth] : steps) {
        events.clear();
        robot.DropLinkOn(type, nth);
        Begin();
        loop.Advance(20);
        EXPECT_THAT(events, ElementsAre("lost VORN-M-0042")) << EnumName(type) << nth;
        ExpectIdle();
    }
}

TEST_F(Connection, SequenceOfALostLinkSparesTheNext)
{
    // The link drops while the sequence still has pauses ahead. If it lived on, it would send a
    // second SwitchToBackups over the new link.
    robot.DropLinkOn(CheckDevicesMsg);
    EXPECT_FALSE(Connect());
    EXPECT_TRUE(Connect());
    loop.Advance(5);
    EXPECT_THAT(events, ElementsAre("lost VORN-M-0042", "ready VORN-M-0042"));
    EXPECT_THAT(robot.Received(SwitchToBackups), SizeIs(1));
}

TEST_F(Connection, EndsFromEitherSide)
{
    link.DisConnect();
    ASSERT_TRUE(Connect());
    link.DisConnect();
    loop.Advance(1);
    ExpectIdle();
    ASSERT_TRUE(Connect());
    robot.SetPower(false);
    loop.Advance(1);
    EXPECT_FALSE(Connect());
    // The first DisConnect has no link to end and raises nothing. Ending a link from this side
    // gives "ended" and a nameless "lost "; a loss or a refused attempt gives "lost" with the name
    // and no "ended".
    EXPECT_THAT(events, ElementsAre("ready VORN-M-0042", "ended", "lost ", "ready VORN-M-0042", "lost VORN-M-0042",
                                    "lost VORN-M-0042"));
    ExpectIdle();
}

TEST_F(Connection, NothingScansOrSendsAfterClose)
{
    ASSERT_TRUE(Connect());
    // This scan is due after a second, so Close has to cancel it.
    link.Rescan();
    link.Close();
    loop.Advance(2);
    EXPECT_FALSE(central.IsScanning());
    ExpectIdle();
}

} // namespace
} // namespace vorn
