/*
 * Tests what the screens share: the stack of panels, dialogs, the top bar, leaving a screen, and
 * small controls such as switches and lists. Most tests run in the app that Shell starts, with a
 * simulated robot: they act, call Advance to let time pass, and check what is shown. Leaving
 * starts the app with one panel replaced by a test class, while the radio buttons and switches are
 * tested without an app.
 */
#include "Shell.h"
#include "app/PersistentManager.h"
#include "app/screens/MainPanel.h"
#include "app/screens/PermissionListPanel.h"
#include "app/ui/ObjectList.h"
#include "app/ui/On_Off_Btn.h"
#include "app/ui/Radio_Btns.h"
#include "app/ui/Side_Popup_Panel.h"
#include "app/ui/Stage.h"
#include "app/ui/TipManager.h"
#include "app/ui/TipPanel.h"
#include "app/ui/UIManager.h"
#include "harness/Journey.h"
#include "link/ActonsController.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace vorn {
namespace {

using testing::ElementsAre;

// Finds the dialogs of class T under TipManager, leaving out those that are marked as destroyed
// but are still among its children.
template <class T>
QList<T*> Open()
{
    QList<T*> overlays = TipManager::Instance().findChildren<T*>();
    overlays.removeIf([](const T* overlay) { return overlay->IsDestroyed(); });
    return overlays;
}

TEST_F(Shell, EveryPanelHasAClassAndATemplate)
{
    const QMetaEnum panels = QMetaEnum::fromType<UIPanel>();
    // Goes through the names of the enum itself, so a new UIPanel value that lacks a class or a
    // template of the same name fails here without a change to the test.
    for (int index = 0; index < panels.keyCount(); ++index) {
        EXPECT_TRUE(UIManager::Instance().GetPanel(static_cast<UIPanel>(panels.value(index)))) << panels.key(index);
        EXPECT_TRUE(QFile::exists(QString(":/UIPrefabs/%1.qml").arg(panels.key(index)))) << panels.key(index);
    }
}

TEST_F(Shell, AnotherClassUnderAPanelsIdentifierIsNotTakenForIt)
{
    // The running app is ended first, so that the other class can be set up before the next
    // launch.
    Quit();
    registerMore = [] {
        UIManager::Instance().Register(UIPanel::MainPanel, [](QObject* parent) { return new BasePanel(parent); });
    };
    Launch(Window::None);
    auto* consent = qobject_cast<PermissionListPanel*>(TipManager::Instance().ShowPermissionListPanel());
    ASSERT_TRUE(consent);
    consent->OnAgreeBtnClick();
    EXPECT_TRUE(PersistentManager::Instance().AppSetting.AgreePolicy);
    // The lookup by type gives null for a panel of another class, so a caller never gets a
    // BasePanel passed off as a MainPanel.
    EXPECT_FALSE(UIManager::Instance().GetPanel<MainPanel>());
    EXPECT_EQ(log.Count("BasePanel stands in for MainPanel"), 2);
}

TEST_F(Shell, PanelsAreExitedOrPausedAndHomeIsNeverClosed)
{
    UIManager& panels = UIManager::Instance();
    panels.ShowPanel(UIPanel::SettingPanel);
    // ShowPanel takes the place of the panel below, which becomes inactive. ShowOverPanel, used in
    // the loop, only pauses it: it stays active but takes no input.
    EXPECT_FALSE(panels.GetPanelIsActive(UIPanel::MainPanel));

    const BasePanel& settings = *panels.GetTopPanel();
    for (const QString button : {"OkBtn", "QuitBtn", "BackBtn"}) {
        bool hasRun = false;
        panels.GetPanel<TipPanel>()->Init("title", "content", [&] { hasRun = true; });
        panels.ShowOverPanel(UIPanel::TipPanel);
        EXPECT_TRUE(settings.IsActive() && !settings.Interactable());
        // Each of the three buttons closes the dialog and gives the settings their input back, but
        // only OkBtn runs the callback.
        panels.GetPanel<TipPanel>()->BtnClick(button);
        EXPECT_EQ(hasRun, button == "OkBtn");
        EXPECT_TRUE(settings.Interactable() && panels.GetTopPanel() == &settings);
    }

    panels.CloseAllPanel();
    // Home alone is left by now, so this call and the next must change nothing.
    panels.ClosePanel();
    panels.CloseAndResumePanel();
    EXPECT_TRUE(TopPanel() == UIPanel::MainPanel && panels.GetPanelIsActive(UIPanel::MainPanel));
    EXPECT_FALSE(settings.IsActive());
}

TEST_F(Shell, OneDialogOfAKindIsOpenAndItsAnswerMayOpenTheNext)
{
    TipManager& tips = TipManager::Instance();
    // The action opens a dialog of the same class as the one being confirmed. That works only if
    // the first no longer counts as open when its action runs.
    tips.ShowTips({.title = "first", .confirmAction = [&] { tips.ShowTips({.title = "notice", .isToast = true}); }});
    // Refused because a TipsPanel is open, and not kept for later: the next one seen is the
    // notice. A dialog of another class is not held up.
    EXPECT_FALSE(tips.ShowTips({.title = "dropped"}));
    EXPECT_TRUE(tips.ShowTipsWithoutContent({.title = "another kind"}));

    Open<TipsPanel>().at(0)->Confirm();
    // The notice closes by itself: it is still there after 2.1 seconds and gone 0.2 seconds later,
    // which makes room for the third.
    Advance(2.1);
    EXPECT_EQ(Open<TipsPanel>().at(0)->Title(), "notice");
    Advance(0.2);
    EXPECT_TRUE(tips.ShowTips({.title = "third"}));
}

TEST_F(Shell, LosingTheRobotAsksOnceAndConnectingClearsTheScreens)
{
    ConnectRobot();
    robot.DropLink();
    Advance(0.2);
    EXPECT_TRUE(Open<TipsPanel>().isEmpty()) << "not on the home screen";

    ConnectRobot();
    // The loss above opened no dialog; the one below, with this panel shown, must open exactly
    // one.
    UIManager::Instance().ShowPanel(UIPanel::LoadingPanel);
    std::vector<int> steps;
    // The QPointer turns null when the tutorial is deleted, so the check below needs no access to
    // a dead object.
    const QPointer tutorial = TipManager::Instance().ShowControlTutorialTipPanel(
        {{{"a", "a", "TEXT_NEXT"}}, [&](int step) { steps.push_back(step); }});
    robot.DropLink();
    Advance(0.2);
    ASSERT_EQ(Open<TipsPanel>().size(), 1);
    Open<TipsPanel>().at(0)->Confirm();
    Advance(0.1);
    EXPECT_FALSE(tutorial);
    // The tutorial does not vanish silently: its callback gets step 0, once.
    EXPECT_THAT(steps, ElementsAre(0));
    EXPECT_EQ(TopPanel(), UIPanel::BlueConnectPanel);
    // The connection screen lies over home, which therefore stays active.
    EXPECT_TRUE(UIManager::Instance().GetPanelIsActive(UIPanel::MainPanel));
}

/// Holds work, and hands the robot back for a second before it closes.
class SlowLeaver : public BasePanel {
public:
    using BasePanel::BasePanel;

    // Holds at all times, so every new attempt to leave has to ask first.
    bool HoldsUnsavedWork() const override { return true; }
    void Back()
    {
        // Runs only after the answer that gives up the work. The counter shows a second start even
        // if the panel closes just once.
        LeaveAfterAsking([this] {
            ++leaves;
            // During this second the panel is still shown but on its way out, which is the state
            // the tests examine. It closes itself by reference, as another panel may lie on top by
            // then.
            After(1, [this] { UIManager::Instance().ClosePanel(*this); });
        });
    }

    int leaves = 0;
};

/// The settings screen is a slow leaver, shown over home.
class Leaving : public Shell {
protected:
    Leaving()
    {
        Quit();
        // Set between Quit and Launch, so that the app the tests see is launched with the
        // replacement.
        registerMore = [] {
            UIManager::Instance().Register(UIPanel::SettingPanel,
                                           [](QObject* parent) { return new SlowLeaver(parent); });
        };
        Launch(Window::None);
        UIManager::Instance().ShowPanel(UIPanel::SettingPanel);
    }

    static SlowLeaver& Leaver()
    {
        // The cast holds only because the constructor registers SlowLeaver under this identifier.
        return *static_cast<SlowLeaver*>(UIManager::Instance().GetPanel(UIPanel::SettingPanel));
    }

    /// Back, and the answer that loses the work.
    void Leave()
    {
        Leaver().Back();
        ASSERT_EQ(Open<TipsWithoutContentPanel>().size(), 1);
        // Cancel gives up the work here, not the leaving.
        Open<TipsWithoutContentPanel>().at(0)->Cancel();
        // Long enough for the dialog to go, but shorter than the second that the panel takes to
        // close. Callers therefore go on with a panel that is still leaving, with about half a
        // second left.
        Advance(0.5);
        ASSERT_TRUE(Open<TipsWithoutContentPanel>().isEmpty());
    }
};

TEST_F(Leaving, OnceTheUserChoosesToLeaveNoBackAsksOrStartsAnythingMore)
{
    UIManager& panels = UIManager::Instance();
    SlowLeaver& leaver = Leaver();
    Leave();
    // Tries three ways back while the panel is leaving: its own, Escape and the Back key. None may
    // ask again, quit the app or run the leaving function a second time.
    leaver.Back();
    panels.KeyPressed(Qt::Key_Escape);
    panels.KeyPressed(Qt::Key_Back);
    // With the 0.5 seconds spent in Leave, this passes the panel's delay of one second, so it has
    // closed.
    Advance(1);
    EXPECT_TRUE(Open<TipsWithoutContentPanel>().isEmpty());
    EXPECT_FALSE(system->hasQuit);
    EXPECT_EQ(leaver.leaves, 1);
    EXPECT_EQ(TopPanel(), UIPanel::MainPanel);

    panels.ShowPanel(UIPanel::SettingPanel);
    // The same panel object is used for the next visit, so the question shows that its leaving
    // state did not stick.
    leaver.Back();
    EXPECT_EQ(Open<TipsWithoutContentPanel>().size(), 1) << "the next visit asks again";
}

TEST_F(Leaving, APanelOnItsWayOutTakesNoInputAndClosesWithWhatIsShownOverIt)
{
    UIManager& panels = UIManager::Instance();
    SlowLeaver& leaver = Leaver();
    Leave();
    EXPECT_FALSE(leaver.Interactable());
    panels.ShowOverPanel(UIPanel::TipPanel);
    // Closing what lies over a panel gives it back its input, but not if that panel is already
    // leaving.
    panels.CloseAndResumePanel();
    EXPECT_FALSE(leaver.Interactable()) << "resumed on its way out";
    // Still open when the leaver's second is up. The leaver is then not on top, and closing it
    // must take this panel along and bring home back with its input.
    panels.ShowOverPanel(UIPanel::TipPanel);
    Advance(1);
    EXPECT_EQ(TopPanel(), UIPanel::MainPanel);
    EXPECT_FALSE(panels.GetPanelIsActive(UIPanel::TipPanel) || leaver.IsActive());
    EXPECT_TRUE(panels.GetTopPanel()->Interactable());

    // The leaver has closed by now and the top panel is home, so neither call may have an effect.
    panels.ClosePanel(leaver);
    panels.ClosePanel(*panels.GetTopPanel());
    EXPECT_EQ(TopPanel(), UIPanel::MainPanel) << "neither a panel not shown nor home is closed";
}

TEST_F(Leaving, APanelEnteredAgainIsNoLongerOnItsWayOut)
{
    UIManager& panels = UIManager::Instance();
    SlowLeaver& leaver = Leaver();
    Leave();
    panels.ShowOverPanel(UIPanel::TipPanel);
    // ClosePanel enters the panel below anew, which ends its leaving. CloseAndResumePanel in the
    // test above only resumes it and leaves that state as it was.
    panels.ClosePanel();
    EXPECT_FALSE(leaver.IsLeaving());
    EXPECT_TRUE(leaver.Interactable());
    leaver.Back();
    EXPECT_EQ(Open<TipsWithoutContentPanel>().size(), 1) << "back asks again";
}

TEST_F(Shell, TheSafeAreaNarrowsScreensAndTheBarButKeepsTheirHeight)
{
    // On a width of 1600, 160 at the left is 0.1 and 80 at the right is 0.05, which leaves a width
    // of 0.85. The 30 at top and bottom are ignored, so the height stays 1.
    system->insets = {160, 30, 80, 30};
    Advance(0.1);
    EXPECT_EQ(UIManager::Instance().GetTopPanel()->SafeArea(), QRectF(0.1, 0, 0.85, 1));
    EXPECT_EQ(TipManager::Instance().NavBar().SafeArea(), QRectF(0.1, 0, 0.85, 1));
}

TEST_F(Shell, TheTopBarFollowsItsScreenAndTheRobot)
{
    NavBarPanel& bar = TipManager::Instance().NavBar();
    UIManager::Instance().ShowPanel(UIPanel::PlayVideoPanel);
    // No robot is connected yet, so the bar has no battery to show.
    EXPECT_TRUE(bar.Shown() && !bar.HasBattery() && !bar.HasHelp());
    EXPECT_EQ(bar.Title(), "VIDEO");

    ConnectRobot();
    int backs = 0;
    bar.InitNavBarEvent({.title = "My dance", .help = [] {}, .back = [&] { ++backs; }});
    EXPECT_TRUE(bar.HasBattery() && bar.HasHelp() && !bar.HasCamera());
    // Values on both sides of each limit: up to 30 percent is one bar, 31 to 66 are two, and 67
    // starts the third.
    for (const auto& [percent, bars] : {std::pair{30, 1}, {31, 2}, {66, 2}, {67, 3}}) {
        robot.SetBattery(percent);
        Advance(0.1);
        EXPECT_EQ(bar.BatteryBars(), bars) << percent;
    }
    // A back handler takes the place of the default: it is called, and the screen stays.
    bar.BtnClick("BackBtn");
    EXPECT_TRUE(backs == 1 && TopPanel() == UIPanel::PlayVideoPanel);

    // Without a handler, back closes the screen, and the bar goes with it.
    bar.InitNavBarEvent({.title = "My dance"});
    bar.BtnClick("BackBtn");
    EXPECT_TRUE(TopPanel() == UIPanel::MainPanel && !bar.Shown());
}

TEST_F(Shell, TheAppMayEndWhileItWaits)
{
    ConnectRobot();
    // The robot no longer answers, so the press leaves the app waiting. Quit must still return,
    // though that wait has not ended.
    robot.Silence();
    TipManager::Instance().NavBar().BtnClick("StateBtn");
    EXPECT_TRUE(IsWaiting());
    Quit();
}

TEST_F(Shell, AFlightActionOnTheGroundPlaysOnlyOnceConfirmed)
{
    ConnectRobot();
    std::vector<Outcome> outcomes;
    const auto play = [&] {
        const RobotActionModel row{robot.ActionNames("Action/rack").first(), 2, RobotActionModel::StoredOnRobot};
        ActonsController::Instance().PlayRobotAction(row.name, ActionType::Rack, row,
                                                     [&](Outcome outcome) { outcomes.push_back(outcome); });
        Advance(0.1);
    };
    play();
    // The first play is still waiting for the dialog's answer and has no outcome yet. This one
    // cannot open a second dialog and is declined at once.
    play();
    EXPECT_THAT(outcomes, ElementsAre(Outcome::Declined)) << "the second finds the dialog taken";
    Open<RobotStateTipPanel>().at(0)->Cancel();
    // Neither play has sent a command: one was cancelled and the other never got to ask.
    EXPECT_THAT(robot.Payloads(CommandType::FolderActionNameMovesOrActionProgress), testing::IsEmpty());

    play();
    Open<RobotStateTipPanel>().at(0)->Confirm();
    TipManager::Instance().NavBar().OnStateChange(0);
    play();
    // The first Declined is the second play and the other is the first, ended by Cancel. The two
    // Done are the confirmed play and the one after it, which needed no new answer; they match the
    // two commands sent.
    EXPECT_THAT(outcomes, ElementsAre(Outcome::Declined, Outcome::Declined, Outcome::Done, Outcome::Done));
    EXPECT_EQ(robot.Payloads(CommandType::FolderActionNameMovesOrActionProgress).size(), 2);
}

TEST_F(Shell, ASidePanelStartsAsItIsSetAndHidesItsContentOnlyWhenItHasSlidAway)
{
    struct Case {
        bool isOpened;
        QPointF offset;
        bool contentShown, openBtnShown;
    };
    // Closed means shifted left by the whole width, 300. Both states are reached without a call to
    // open or close.
    for (const auto& [isOpened, offset, contentShown, openBtnShown] :
         {Case{true, {0, 0}, true, false}, Case{false, {-300, 0}, false, true}}) {
        Side_Popup_Panel panel;
        panel.setProperty("size", QSizeF(300, 100));
        panel.setProperty("isOpened", isOpened);
        Advance(0.1);
        EXPECT_EQ(panel.Offset(), offset) << isOpened;
        EXPECT_EQ(panel.ContentShown(), contentShown) << isOpened;
        EXPECT_EQ(panel.OpenBtnShown(), openBtnShown) << isOpened;
    }

    Side_Popup_Panel panel;
    panel.setProperty("size", QSizeF(300, 100));
    Advance(0.1);
    panel.CloseBtnEvent();
    // Stops at the first step of the slide: the panel has moved 120 of 300, which is 0.4 of the
    // way, and its content is still shown.
    ASSERT_TRUE(AdvanceUntil([&] { return !panel.Offset().isNull(); }));
    EXPECT_TRUE(panel.ContentShown());
    EXPECT_EQ(panel.Offset(), QPointF(-120, 0));
    // The content goes only once the panel has reached its full offset.
    ASSERT_TRUE(AdvanceUntil([&] { return !panel.ContentShown(); }));
    EXPECT_NEAR(panel.Offset().x(), -300, 0.01);
}

// Each call is recorded with the choice that was shown when it came.
TEST(RadioButtons, CallBackBeforeAHighlightAndAfterAPress)
{
    Radio_Btns group;
    QStringList calls;
    const auto record = [&](const QString& name) { calls << name + "/" + group.Chosen(); };

    group.Init(record);
    EXPECT_TRUE(calls.isEmpty());
    group.Init(record, "MenuDevice");
    // Nothing follows the slash, because Init calls back before it sets the choice.
    EXPECT_EQ(calls, QStringList{"MenuDevice/"});
    EXPECT_EQ(group.Chosen(), "MenuDevice");

    // A name without a button still becomes the choice, and no call is made. ChooseBtn then calls
    // while that old choice stands, whereas BtnEvent sets its own choice first; the expected texts
    // show the difference.
    group.ChooseBtnNoEvent("NoSuchBtn");
    group.ChooseBtn("MenuLanguage");
    group.BtnEvent("MenuFeedback");
    EXPECT_EQ(calls, QStringList({"MenuDevice/", "MenuLanguage/NoSuchBtn", "MenuFeedback/MenuFeedback"}));
}

TEST(RadioButtons, AButtonMayBeHighlightedWithoutBeingChosen)
{
    Radio_Btns group;
    QStringList calls;
    // Calls back once for AllBtn, which is the first of the two calls expected at the end.
    group.Init([&](const QString& name) { calls << name; }, "AllBtn");
    QObject sky;
    sky.setObjectName("SkyBtn");

    // Each step, and the choice and the highlighted buttons that it leaves.
    const std::tuple<std::function<void()>, QString, QStringList> steps[]{
        {[&] { group.ChooseBtn(&sky); }, "AllBtn", {"AllBtn", "SkyBtn"}},
        {[&] { group.ChooseBtnNoEvent("GroundBtn"); }, "GroundBtn", {"GroundBtn"}},
        {[&] { group.ChooseBtn(&sky); }, "GroundBtn", {"GroundBtn", "SkyBtn"}},
        {[&] { group.BtnEvent("AllBtn"); }, "AllBtn", {"AllBtn"}},
        {[&] { group.ChooseBtn(&sky); }, "AllBtn", {"AllBtn", "SkyBtn"}},
        {[&] { group.SetAllBtnsNormal(); }, "", {}},
    };
    for (int index = 0; const auto& [step, chosen, highlighted] : steps) {
        step();
        EXPECT_EQ(group.Chosen(), chosen) << index;
        EXPECT_EQ(group.Highlighted(), highlighted) << index++;
    }
    // Apart from Init, only the step with BtnEvent calls back.
    EXPECT_EQ(calls, QStringList({"AllBtn", "AllBtn"}));
}

TEST(OnOffSwitch, OnlyAPressCallsBack)
{
    On_Off_Btn toggle;
    std::vector<bool> calls;
    toggle.Init(true, [&](bool isOn) { calls.push_back(isOn); });
    // Changes the state without a call, so the press below turns the switch on again and reports
    // true.
    toggle.SetState(false);
    EXPECT_TRUE(calls.empty());
    toggle.Press();
    // Acts like a press here: unlike SetState, it calls back, with false.
    toggle.SetOff();
    EXPECT_THAT(calls, ElementsAre(true, false));
    // Drops the callback only; the next press still turns the switch on.
    toggle.Dispose();
    toggle.Press();
    EXPECT_EQ(calls.size(), 2);
    EXPECT_TRUE(toggle.GetOn_Off());
}

TEST(OnOffSwitch, ItsLookMayBeSetApartFromItsState)
{
    On_Off_Btn toggle;
    std::vector<bool> calls;
    toggle.Init(false, [&](bool isOn) { calls.push_back(isOn); });
    // Takes the caller's line, as a failure in here would otherwise give only the lambda's own.
    const auto expect = [&](bool isOn, bool looksOn, int line) {
        EXPECT_EQ(toggle.GetOn_Off(), isOn) << "line " << line;
        EXPECT_EQ(toggle.LooksOn(), looksOn) << "line " << line;
    };
    // Gives the look of on, while OnSytle gives the look of off. Neither touches the state, which
    // SetState and Press bring back in line with the look.
    toggle.OffStyle();
    expect(false, true, __LINE__);
    toggle.OnSytle();
    expect(false, false, __LINE__);
    toggle.SetState(true);
    expect(true, true, __LINE__);
    toggle.OnSytle();
    expect(true, false, __LINE__);
    // The new look follows the new state, not the old look: on but looking off becomes off in
    // both.
    toggle.Press();
    expect(false, false, __LINE__);
    toggle.OffStyle();
    toggle.Press();
    expect(true, true, __LINE__);
    EXPECT_THAT(calls, ElementsAre(false, true));
}

// Any warning of a delegate that reads a destroyed row fails a journey.
TEST_F(Journey, AListDestroysARemovedRowOnceItsViewsHaveLetItGo)
{
    Launch();
    QQmlComponent component(qmlEngine(&Get("MainPanel")));
    // Two views share the model. The items of the Repeater become children of the root item and
    // those of the ListView belong to its contentItem, so each row has two delegates, each named
    // after its row.
    component.setData(R"(
        import QtQuick
        Item {
            required property QtObject rows
            Repeater { model: rows; Item { required property QtObject row; objectName: row.objectName } }
            ListView {
                objectName: "list"
                width: 100
                height: 100
                model: rows
                delegate: Item { required property QtObject row; width: 10; height: 10; objectName: row.objectName }
            }
        })",
                      {});
    // Declared before view, so the views are destroyed before the list they read.
    ObjectList rows;
    const std::unique_ptr<QQuickItem> view(
        qobject_cast<QQuickItem*>(component.createWithInitialProperties({{"rows", QVariant::fromValue(&rows)}})));
    ASSERT_TRUE(view) << component.errorString().toStdString();
    view->setParentItem(&Stage::Instance().Canvas());
    view->setZ(1000);
    auto& list = *view->findChild<QQuickItem*>("list");
    const auto delegates = [&] {
        // Looks in both places where the views keep their items; the names tell the delegates from
        // other children.
        const QList<QQuickItem*> items =
            view->childItems() + qvariant_cast<QQuickItem*>(list.property("contentItem"))->childItems();
        return std::ranges::count(items, "row", &QQuickItem::objectName);
    };

    int alive = 0;
    for (int round = 0; round < 200; ++round) {
        auto* row = new QObject;
        row->setObjectName("row");
        ++alive;
        QObject::connect(row, &QObject::destroyed, [&] { --alive; });
        rows.Append(row);
        Settle();
        ASSERT_EQ(delegates(), 2);
        // The row may be destroyed only after both delegates that read it are gone, so time has to
        // pass before its destroyed signal lowers the count.
        rows.Remove(row);
        Settle();
        Advance(0.02);
    }
    // All 200 rows were destroyed, so the list neither leaks a removed row nor keeps it.
    EXPECT_EQ(alive, 0);
}

} // namespace
} // namespace vorn
