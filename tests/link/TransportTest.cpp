/*
 * Drives the two Bluetooth transports against scripted backends, without a radio.
 * AndroidIOSBluetooth is fed through the callbacks that ScriptedCentral keeps, and WindowBluetooth
 * through the queues that ScriptedLibrary hands out when polled. Both pass received bytes to the
 * same kind of codec. The fixture gathers scan results, link changes and decoded commands in one
 * list, heard, so a single comparison covers both their content and their order.
 */
#include "LinkTest.h"
#include "link/AndroidIOSBluetooth.h"
#include "link/WindowBluetooth.h"

namespace vorn {
namespace {

const Bytes HandShakeFrame = Hex("55 AA 00 05 13 0B D2 5C 50");

class TransportTest : public testing::Test {
protected:
    void Scan(IBluetooth& transport)
    {
        transport.ScanDevice([this](const QString& address, const QString& name) { heard << address + '=' + name; });
    }
    void Connect(IBluetooth& transport)
    {
        transport.ConectToPeripheral(
            "A", [this] { heard << "up"; }, [this] { heard << "down"; });
    }

    FrameLoop loop;
    LogSpy log;
    BLEProtocol2 codec;
    QStringList heard;
    // Declared after codec and heard, so the subscription ends before either of them is destroyed.
    // It notes the first command of a batch.
    Subscription decoded = codec.CommandRecive.Subscribe(
        [this](const QString&, const auto& commands) { heard << EnumName(commands.front().Type); });
};

/// A stack whose every answer is the test's.
struct ScriptedCentral : BleCentral {
    // Keeps the error callback and drops the other, so Init must not depend on being told that the
    // stack is ready.
    void Initialize(std::function<void()>, std::function<void(const QString&)> onError) override { fail = onError; }
    void SetLowLatencyScan() override { calls << "low latency"; }
    void SetHighConnectionPriority() override { calls << "high priority"; }
    void StartScan(ScanCallback onDevice) override
    {
        calls << "scan";
        hear = onDevice;
    }
    void StopScan() override { calls << "stop"; }
    // Nothing happens until the test calls one of the stored callbacks. A second Connect replaces
    // them.
    void Connect(const QString&, ConnectCallbacks callbacks) override { link = callbacks; }
    void RequestMtu(const QString&, int mtu, std::function<void(int)> onReply) override
    {
        calls << "mtu " + QString::number(mtu);
        grant = onReply;
    }
    void Subscribe(const Endpoint& endpoint, std::function<void()> onSubscribed,
                   std::function<void(const Bytes&)> onData) override
    {
        calls << "subscribe " + endpoint.service;
        confirm = onSubscribed;
        notify = onData;
    }
    void Write(const Endpoint&, const Bytes&) override {}
    void Disconnect(const QString& address) override { calls << "disconnect " + address; }
    void Deinitialize() override {}

    // Empties the record as it returns it, so the next look shows just what was added since.
    QStringList Take() { return std::exchange(calls, {}); }

    QStringList calls;
    std::function<void(const QString&)> fail;
    ScanCallback hear;
    ConnectCallbacks link;
    std::function<void(int)> grant;
    std::function<void()> confirm;
    std::function<void(const Bytes&)> notify;
};

class SystemTransport : public TransportTest {
protected:
    ScriptedCentral stack;
    // Takes references to the stack and the codec, which are therefore constructed first.
    AndroidIOSBluetooth transport{stack, codec};
};

TEST_F(SystemTransport, ScansOnceAndDropsNamelessDevices)
{
    transport.Init();
    Scan(transport);
    Scan(transport);
    // The empty name and "No Name" are dropped, while the repeated "Lamp" is passed on twice: the
    // transport does not filter duplicates.
    for (const char* name : {"", "No Name", "Lamp", "Lamp"})
        stack.hear("A", name);
    transport.StopScan();
    transport.StopScan();
    stack.fail("no adapter");

    EXPECT_THAT(heard, ElementsAre("A=Lamp", "A=Lamp"));
    EXPECT_THAT(stack.calls, ElementsAre("low latency", "high priority", "scan", "stop"));
    // The second scan and the second stop are refused with a log line and never reach the stack.
    EXPECT_THAT(log.Lines(), ElementsAre(" Can't ScanDevs", " Can't StopScanDevs", "no adapter"));
}

TEST_F(SystemTransport, SubscribesAfterItsPausesAndReportsOnce)
{
    // The characteristic is recognized by its short or its full identifier, in either case. The
    // second round also shows that the transport can connect again after a loss.
    for (const QString& characteristic : {QString("FFC1"), RobotCharacteristic.toUpper()}) {
        heard.clear();
        Connect(transport);
        // A characteristic that is not the robot's starts nothing.
        stack.link.characteristicFound({"A", "other", "ffc2"});
        stack.link.characteristicFound({"A", "S", characteristic});
        loop.Advance(0.08);
        EXPECT_THAT(stack.Take(), IsEmpty());
        loop.Advance(1);
        EXPECT_THAT(stack.Take(), ElementsAre("mtu 512"));
        // The stack grants less than the 512 asked for, and the transport goes on regardless.
        stack.grant(185);
        // The pause after the reply ends between 0.28 and 0.32 seconds, so nothing is subscribed
        // yet.
        loop.Advance(0.28);
        EXPECT_THAT(stack.Take(), IsEmpty());
        loop.Advance(0.04);
        ASSERT_THAT(stack.Take(), ElementsAre("subscribe S"));
        EXPECT_THAT(heard, IsEmpty());

        stack.confirm();
        // A repeated confirmation must not report the link as up a second time.
        stack.confirm();
        stack.notify(HandShakeFrame);
        // Runs past the fifteen-second limit of an attempt, which must no longer apply once the
        // link is up.
        loop.Advance(20);
        stack.link.disconnected();
        EXPECT_THAT(heard, ElementsAre("up", "HandShake", "down"));
    }
}

TEST_F(SystemTransport, AttemptIsLostAfterFifteenSeconds)
{
    Connect(transport);
    loop.Advance(14.9);
    EXPECT_THAT(heard, IsEmpty());
    loop.Advance(0.2);
    EXPECT_THAT(heard, ElementsAre("down"));

    // The attempt has been given up, so late callbacks neither go on to the MTU request nor report
    // a second loss.
    stack.link.characteristicFound({"A", "S", "ffc1"});
    stack.link.disconnected();
    loop.Advance(1);
    EXPECT_THAT(heard, ElementsAre("down"));
    EXPECT_THAT(stack.calls, ElementsAre("disconnect A"));
}

TEST_F(SystemTransport, LateEndOfTheLastLinkSparesTheNext)
{
    Connect(transport);
    // Copied now, because the second Connect overwrites the callbacks in the stack.
    const auto endOfFirst = stack.link.disconnected;
    transport.DisConnect("A");
    Connect(transport);
    // The first link's end belongs to an attempt that is over, and must not be taken for the loss
    // of the second.
    endOfFirst();
    EXPECT_THAT(heard, IsEmpty());
}

/// Each poll hands out what the test has queued.
struct ScriptedLibrary : PollingBle {
    // Serves the four polls. An empty queue leaves the item untouched and answers whenEmpty:
    // Processing means that more may follow, Finished that the listing is over.
    template <class Item>
    Status Pop(QList<Item>& queue, Item& item) const
    {
        if (queue.isEmpty())
            return whenEmpty;
        item = queue.takeFirst();
        return Status::Available;
    }

    void StartDeviceScan() override {}
    void StopDeviceScan() override {}
    Status PollDevice(Device& device) override { return Pop(devices, device); }
    void ScanServices(const QString&) override {}
    Status PollService(QString& uuid) override { return Pop(services, uuid); }
    void ScanCharacteristics(const QString&, const QString&) override {}
    Status PollCharacteristic(QString& uuid) override { return Pop(characteristics, uuid); }
    void Subscribe(const QString& id, const QString& service, const QString& characteristic) override
    {
        calls << "subscribe " + id + service + characteristic;
    }
    Status PollData(Packet& packet) override { return Pop(packets, packet); }
    void Send(const Packet& packet) override
    {
        // Writes the bytes first and then the target, for example "01-02 A" followed by service
        // and characteristic.
        calls << JoinHex(packet.bytes) + ' ' + packet.deviceId + packet.service + packet.characteristic;
    }
    void Quit() override { calls << "quit"; }
    QString LastError() override { return error; }

    Status whenEmpty = Status::Processing;
    QList<Device> devices;
    QStringList services;
    QStringList characteristics;
    QList<Packet> packets;
    QString error = "Ok";
    QStringList calls;
};

class PollingTransport : public TransportTest {
protected:
    ScriptedLibrary library;
    WindowBluetooth transport{library, codec};
};

TEST_F(PollingTransport, ScanReportsLongNamesUntilItFinishes)
{
    library.devices = {{"A", "Lamp"}, {"B", "VORN-M-1"}};
    Scan(transport);
    transport.Update();
    // One update drains the queue. The four-letter "Lamp" is dropped and the longer name is
    // reported.
    EXPECT_THAT(heard, ElementsAre("B=VORN-M-1"));
    EXPECT_TRUE(transport.GetInScan());

    // Until now the empty queue meant that the scan was still going on; Finished ends it and has
    // the library's last error logged.
    library.whenEmpty = PollingBle::Status::Finished;
    library.error = "radio off";
    transport.Update();
    EXPECT_FALSE(transport.GetInScan());
    EXPECT_THAT(log.Lines(), ElementsAre("radio off"));
}

TEST_F(PollingTransport, ConnectsAndCarriesFramesBothWays)
{
    const QString service = "{0000ffc0-0000-1000-8000-00805f9b34fb}";
    const QString characteristic = "{0000ffc1-0000-1000-8000-00805f9b34fb}";
    library.services = QStringList{"{other}", service};
    library.characteristics = QStringList{"{other}", characteristic};
    // The empty packet in front must neither stop the polling nor disturb the decoding of the
    // frame behind it.
    library.packets = {{}, {HandShakeFrame}};
    library.whenEmpty = PollingBle::Status::Finished;
    Connect(transport);
    // One update goes all the way from services and characteristics through the subscription to
    // the received data.
    transport.Update();
    transport.SendBytes("A", {1, 2});
    transport.DisConnect("A");

    // Closing the link on request adds no "down".
    EXPECT_THAT(heard, ElementsAre("up", "HandShake"));
    const QString target = " A" + service + characteristic;
    EXPECT_THAT(library.calls, ElementsAre("subscribe" + target, "01-02" + target, "quit"));
}

TEST_F(PollingTransport, DeviceWithoutTheServiceIsLostOnce)
{
    library.services = QStringList{"{other}"};
    library.whenEmpty = PollingBle::Status::Finished;
    Connect(transport);
    transport.Update();
    // The loss was already reported in the first update, so this one must stay silent.
    transport.Update();
    EXPECT_THAT(heard, ElementsAre("down"));
}

} // namespace
} // namespace vorn
