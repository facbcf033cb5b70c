/*
 * Drives the connection screen through edge cases kept in a table. Each case pairs a function that
 * acts on the screen with what must be seen afterwards, and a single parameterized test runs the
 * function and compares. The functions press the panel's buttons, let simulated time pass, and
 * raise events on BLEController as if a device had been reported.
 */
#include "Shell.h"
#include "app/screens/BlueConnectPanel.h"
#include "app/ui/ObjectList.h"
#include "app/ui/UIManager.h"
#include "link/BLEController.h"

namespace vorn {
namespace {

using enum BluetoothItem::ConnectState;
using enum BlueConnectPanel::Page;

// Declared early because Case holds a function that takes the fixture, while the fixture takes
// Case as its parameter.
class ConnectionScreen;

/// What the screen shows.
struct Seen {
    QStringList rows;
    // Runs parallel to rows: entry n of both describes the same row of the list.
    QList<BluetoothItem::ConnectState> states;
    BlueConnectPanel::Page page;
    bool isConnecting;
    bool isLinked;
};

struct Case {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    std::function<void(ConnectionScreen&)> act;
    Seen seen;
};

// GoogleTest finds this by the argument's type, so a failure shows the case's name and not its raw
// bytes.
void PrintTo(const Case& row, std::ostream* out)
{
    *out << row.name;
}

class ConnectionScreen : public Shell, public testing::WithParamInterface<Case> {
public:
    static BlueConnectPanel& Panel() { return *UIManager::Instance().GetPanel<BlueConnectPanel>(); }
    static QList<BluetoothItem*> Rows() { return Panel().findChild<ObjectList*>()->Rows<BluetoothItem>(); }
    static void Report(const QString& address, const QString& name)
    {
        BLEController::Instance().ScanDeviceEvent.Raise(address, name);
    }

    void Open()
    {
        UIManager::Instance().ShowOverPanel(UIPanel::BlueConnectPanel);
        // Waits for the first row, so that a case can use Rows()[0] at once.
        ASSERT_TRUE(AdvanceUntil([] { return !Rows().isEmpty(); }));
    }
};

const QString Bystander = "VORN-M-0077";

const Case Cases[]{
    {"ASecondRefreshWithinFiveSecondsOnlyClicks",
     [](ConnectionScreen& test) {
         test.Open();
         test.Panel().BtnClick("RefreshBtn");
         // By now the first refresh has found the robot again. The second press must leave that
         // row alone; a new search would have emptied the list, as in the next case.
         test.Advance(3);
         test.Panel().BtnClick("RefreshBtn");
     },
     {{SimRobot::Name}, {Idle}, RobotList, false, false}},
    {"ARefreshSixSecondsAfterTheLastSearchesAgain",
     [](ConnectionScreen& test) {
         test.Open();
         test.Panel().BtnClick("RefreshBtn");
         // Past the five seconds, so the press searches again. No time passes after it, so the
         // list is still empty.
         test.Advance(6);
         test.Panel().BtnClick("RefreshBtn");
     },
     {{}, {}, Searching, false, false}},
    {"ARobotReportedTwiceKeepsOneRowWithItsNewName",
     [](ConnectionScreen& test) {
         test.Open();
         // The address identifies a row: the same one with another name renames the row and adds
         // none.
         test.Report(SimRobot::Address, "VORN-M-0043");
     },
     {{"VORN-M-0043"}, {Idle}, RobotList, false, false}},
    {"ARowReportedDuringAnAttemptIsLocked",
     [](ConnectionScreen& test) {
         test.Open();
         test.Rows()[0]->ConnectBtnEvent();
         // The attempt on row 0 is still under way, so row 1 appears but stays Idle when its
         // button is pressed.
         test.Report("02:56:52:4E:00:77", Bystander);
         test.Rows()[1]->ConnectBtnEvent(); // does nothing
     },
     {{SimRobot::Name, Bystander}, {Connecting, Idle}, RobotList, true, false}},
    {"ARefreshWhileConnectedDisconnectsAndSearches",
     [](ConnectionScreen& test) {
         // Connected before the screen opens, so that the refresh has a link to end. Two seconds
         // later the robot is listed again, idle and no longer linked.
         test.ConnectRobot();
         test.Open();
         test.Panel().BtnClick("RefreshBtn");
         test.Advance(2);
     },
     {{SimRobot::Name}, {Idle}, RobotList, false, false}},
    {"AConnectionReportWithoutAnAddressChangesNothing",
     [](ConnectionScreen& test) {
         test.Open();
         test.Rows()[0]->ConnectBtnEvent();
         // Both reports name the robot but give an empty address, so the first must not complete
         // the attempt and the second must not end it.
         for (const bool isConnect : {true, false})
             BLEController::Instance().ConnectedDevChangeEvent.Raise("", SimRobot::Name, isConnect);
     },
     {{SimRobot::Name}, {Connecting}, RobotList, true, false}},
};

TEST_P(ConnectionScreen, EdgeCase)
{
    const Case& row = GetParam();
    // No time passes between the end of the act and the checks, so they see the very moment it
    // left behind.
    row.act(*this);
    QStringList names;
    QList<BluetoothItem::ConnectState> states;
    for (const BluetoothItem* item : Rows()) {
        names << item->Name();
        states << item->ConnectType();
    }
    EXPECT_EQ(names, row.seen.rows);
    EXPECT_EQ(states, row.seen.states);
    EXPECT_EQ(Panel().ShownPage(), row.seen.page);
    EXPECT_EQ(Panel().IsConnecting(), row.seen.isConnecting);
    EXPECT_EQ(BLEController::Instance().IsConnected(), row.seen.isLinked);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConnectionScreen, testing::ValuesIn(Cases),
                         [](const auto& entry) { return std::string(entry.param.name); });

} // namespace
} // namespace vorn
