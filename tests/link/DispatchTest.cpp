/*
 * Checks which events BLEController raises for a command from the robot, and with what values.
 * Each subscription made in the constructor writes its name and arguments as text into m_raised.
 * Raised clears that list, sends one command, runs a single step and joins the texts, so the order
 * and number of events count too.
 */
#include "LinkTest.h"

namespace vorn {
namespace {

using enum CommandType;

class Dispatch : public ConnectedTest {
protected:
    Dispatch()
    {
        Watch(link.ActionProgress, "progress");
        Watch(link.PackageStateEvent, "pack");
        Watch(link.OnStateChange, "state");
        Watch(link.ReciveHandShakeEvent, "handshake");
        Watch(link.InEditorStart, "editor");
        Watch(link.InGameStart, "game");
        Watch(link.RobotUpJointData, "pose");
        Watch(link.CreateNewActionFileDone, "created");
        Watch(link.WriteDataToFileSuccess, "written");
        Watch(link.DeviceInfoChangeEvent, "status");
        Watch(link.DeviceDetailInfoChangeEvent, "details");
    }

    /// The events that the command raises.
    QString Raised(const BLECommand& command)
    {
        m_raised.clear();
        robot.Notify(command);
        loop.Step();
        return m_raised.join("; ");
    }

private:
    static QString Text(int value) { return QString(" %1").arg(value); }
    static QString Text(const BLECommand& command) { return ' ' + JoinDecimal(command.Data); }
    static QString Text(const DeviceInfoModel& status) { return Text(status.Battery) + Text(status.volume); }
    static QString Text(const DeviceDetailInfoModel& details) { return ' ' + details.name; }

    template <class... Args>
    void Watch(Event<Args...>& event, const QString& name)
    {
        // Copies name, since the lambda outlives the argument. The fold appends the text of each
        // argument, so an event without arguments leaves just its name.
        m_watches.push_back(event.Subscribe([=, this](Args... args) { m_raised << (name + ... + Text(args)); }));
    }

    QStringList m_raised;
    std::vector<Subscription> m_watches;
};

TEST_F(Dispatch, EachReplyRaisesItsOwnEvents)
{
    // Events with one number pass on the first byte, so {42, 9} gives 42, and an empty handshake
    // gives 0. Status keys match in any case, unknown ones are ignored, and a missing volume
    // becomes 0 instead of keeping the 5 from before.
    const std::pair<BLECommand, const char*> cases[] = {
        {{PlayCommand, {42, 9}}, "progress 42"},
        {{GetPackageState, {3}}, "pack 3"},
        {{GetRobotState, {0}}, "state 0"},
        {{HandShake, {7}}, "handshake 7"},
        {{HandShake}, "handshake 0"},
        {{InEditor, {1, 2}}, "editor 1,2"},
        {{InGame, {3}}, "game 3"},
        {{RobotUpJoint, {85, 170}}, "pose 85,170"},
        {{CreateCommand}, "created"},
        {{WriteCommand, {1}}, "written"},
        {{CheckDevicesMsg, Ascii(R"({"name":"沃恩","battery":20,"volume":5})")}, "status 20 5; details 沃恩"},
        {{HeartBeat, Ascii(R"({"BATTERY":55,"mood":"fine"})")}, "status 55 0"},
        {{StopMove, {1}}, ""},
        {{NonType, {1}}, ""},
    };
    for (const auto& [command, events] : cases)
        EXPECT_EQ(Raised(command), events) << EnumName(command.Type);
    EXPECT_EQ(link.GetDeviceInfoModel()->Battery, 55);
    // HeartBeat updates the status but not the details, so the 20 from CheckDevicesMsg stays.
    EXPECT_EQ(link.GetDeviceDetailInfo()->battery, 20);
}

TEST_F(Dispatch, EmptyAndUnreadableRepliesAreLoggedAndIgnored)
{
    std::vector<BLECommand> replies{{PlayCommand}, {GetPackageState}, {GetRobotState}};
    for (const char* text : {"", "null", "[]", "{\"battery\":", "{\"battery\":[]}", "\xFF\xFE"})
        replies.insert(replies.end(), {{HeartBeat, Ascii(text)}, {CheckDevicesMsg, Ascii(text)}});
    for (const BLECommand& reply : replies)
        EXPECT_EQ(Raised(reply), "") << testing::PrintToString(reply);

    // Three empty replies and two for each of the six texts make 15, and each is logged once. The
    // values learned while connecting must survive them.
    EXPECT_EQ(log.Count("Ignored"), std::ssize(replies));
    EXPECT_EQ(link.GetDeviceInfoModel()->Battery, robot.GetStatus().battery);
    EXPECT_EQ(link.GetDeviceDetailInfo()->sn, SimRobot::SerialNumber);
}

TEST_F(Dispatch, TrafficIsLogged)
{
    link.Send(HandShake);
    Raised({States, {1, 2, 3, 4}});
    // Each byte equals its position, so 47951 shows that positions 4, 7, 9, 5 and 1 are read. The
    // shorter payload above has just position 1 of these; the rest count as 0, which gives 00002.
    Raised({States, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}});
    EXPECT_THAT(log.Lines(),
                testing::IsSupersetOf<QString>(
                    {"SendMsg:HandShake:85,170,0,5,19,11,210,92,80", "发送的蓝牙指令55-AA-00-05-13-0B-D2-5C-50",
                     "校验完成接收数据:States--1,2,3,4", "设备信息:00002", "设备信息:47951"}));
}

} // namespace
} // namespace vorn
