/*
 * Runs the remote control screen, turning taps into one-byte robot commands and robot reports into
 * screen state. On entry a routine queries the robot, picks ground or sky mode from the answer and
 * may start the tutorial; the back button stops that routine and runs a closing sequence before
 * the panel goes. Gesture plays pass through AsksBeforePlaying, which can hold them until the user
 * confirms. The choice lists and the jet pack's controls share the middle of the screen, so code
 * that opens one closes the other.
 */
#include "actions/control/ControlPanel.h"

#include "actions/control/ControlCommand.h"
#include "app/GameManager.h"
#include "app/PersistentManager.h"
#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"
#include "engine/Log.h"
#include "link/BLEController.h"

namespace vorn {
namespace {

constexpr std::uint8_t GroundResetCode = 2;

Bytes Payload(int code)
{
    // The cast keeps one byte, so codes have to lie within 0 to 255. The gesture codes in the
    // header run from 0 to 54.
    return {static_cast<std::uint8_t>(code)};
}

} // namespace

ControlPanel::ControlPanel(QObject* parent) : BasePanel(parent)
{
    Listen(BLEController::Instance().PackageStateEvent, &ControlPanel::PackageStateEvent);
    m_chooseMode_radio_btns->Init(std::bind_front(&ControlPanel::ChooseMode, this), "GroundBtn");
}

void ControlPanel::OnEnter()
{
    BasePanel::OnEnter();
    TakeOverScreen();
    Log::Info("进入蓝牙操控界面");
    m_jetPack->ShowDefaults();
    StartRoutine(CheckGetInData());
}

void ControlPanel::OnResume()
{
    BasePanel::OnResume();
    TakeOverScreen();
}

void ControlPanel::OnExit()
{
    // OnEnter doesn't reset the open list or the bag, so they are closed here or the next visit
    // would start with them open.
    SetOpenList(nullptr);
    SetIsBagOpen(false);
    BasePanel::OnExit();
}

void ControlPanel::BtnClick(const QString& name)
{
    if (name == "LeftHandBtn" || name == "RightHandBtn") {
        const bool isLeft = name == "LeftHandBtn";
        Log::Info(isLeft ? "playLeft" : "playRight");
        const int code = (isLeft ? LeftHand() : RightHand())->Code();
        // The code is copied into the lambda because a confirmation may run it later, when another
        // gesture or mode has been chosen.
        const auto send = [code] { BLEController::Instance().Send(CommandType::PlayHandAction, Payload(code)); };
        if (AsksBeforePlaying(send))
            return;
        if (!IsSky())
            Log::Info(QString::number(code));
        if (isLeft)
            SendAndPause(CommandType::PlayHandAction, Payload(code));
        else
            send();
    } else if (name == "LeftHandChooseBtn") {
        ShowHandPanel(LeftHand());
    } else if (name == "RightHandChooseBtn") {
        ShowHandPanel(RightHand());
    } else if (name == "PackageBtn") {
        SetIsBagOpen(!IsBagOpen());
        SetOpenList(nullptr);
    } else if (name == "RestBtn") {
        RestBtnEvent();
    }
    GameManager::PlayClickAudio();
}

void ControlPanel::PlayListAction(int code)
{
    const auto play = [code] {
        Log::Warning(QString::number(code));
        SendAndPause(CommandType::PlayHandAction, Payload(code));
    };
    // A true result means the question now owns `play`. Playing here as well would send the move
    // before the user has agreed.
    if (!AsksBeforePlaying(play))
        play();
}

void ControlPanel::OnPointerDown()
{
    Log::Info("点击到了空白");
    SetOpenList(nullptr);
}

QList<int> ControlPanel::ActionCodes() const
{
    return IsSky() ? QList{10, 11} : QList{0, 1};
}

void ControlPanel::TakeOverScreen()
{
    // Runs on resume too, since the camera button hides the robot and other panels may have put
    // their own handlers on the shared navigation bar.
    SetShowsRobot(true);
    TipManager::Instance().NavBar().InitNavBarEvent({
        .title = "TEXT_CP_Title",
        .camera = [this] { NavBarCameraBtnEvent(); },
        .back =
            [this] {
                // The entry routine must end first, or its queries could mix with the stop
                // commands. Stopping after the start would end the closing sequence too.
                StopAllRoutines();
                StartRoutine(SendStopAndContinue());
            },
    });
}

void ControlPanel::ChooseMode(const QString& name)
{
    // Without this check, an unknown name would fall through to the comparison below and select
    // ground mode.
    if (name != "SkyBtn" && name != "GroundBtn")
        return;
    Log::Info(name);
    SetOpenList(nullptr);
    SetIsSky(name == "SkyBtn");
}

void ControlPanel::ShowHandPanel(GestureChoice* list)
{
    // The lists and the jet pack's controls take turns in the middle of the screen.
    SetIsBagOpen(false);
    // A second tap on the same button closes its list, while the other hand's button swaps the
    // lists directly.
    SetOpenList(list == OpenList() ? nullptr : list);
}

void ControlPanel::RestBtnEvent()
{
    if (IsSky())
        SendAndPause(CommandType::FolderActionNameMovesOrActionProgress,
                     BLEController::GetDataBytes("SysAction/Reset"));
    else
        SendAndPause(CommandType::PlayHandAction, {GroundResetCode});
}

void ControlPanel::PackageStateEvent(int state)
{
    // The subscription dates from the constructor, so a report can arrive while this panel isn't
    // active.
    if (!IsActive())
        return;
    // Set for any report, with or without a jet pack, because CheckGetInData waits for an answer
    // and not for a particular state.
    isCheckPackageDone = true;
    SetHasPackage(state != 0);
    if (state == 0)
        SetIsBagOpen(false);
}

void ControlPanel::NavBarCameraBtnEvent()
{
    // The recorder takes the display, which an open list or the jet pack's controls would cover.
    SetOpenList(nullptr);
    SetIsBagOpen(false);
    SetShowsRobot(false);
    UIManager::Instance().SetRecordPanelParent("recordTrans");
    UIManager::Instance().ShowRecordVideoPanel(UIPanel::RecordVideoPanel);
}

/// A flight move on the ground needs the user's confirmation, after which `play` runs.
bool ControlPanel::AsksBeforePlaying(const std::function<void()>& play) const
{
    TipManager& tips = TipManager::Instance();
    if (!IsSky() || tips.NavBar().RobotGroundState() != 1)
        return false;
    tips.ConfirmFlightAction([play](bool confirmed) {
        if (confirmed)
            play();
    });
    return true;
}

void ControlPanel::ShowTutorial()
{
    Log::Info("打开引导");
    TipManager::Instance().ShowControlTutorialTipPanel({
        .steps = {{"RightHandBtn", "handTipPos", "TEXT_CP_Tutorial_01"},
                  {"handContentPanel", "handContentPanel", "TEXT_CP_Tutorial_02"},
                  {"packageArea", "packageTipPos", "TEXT_CP_Tutorial_03"}},
        .onStep = [this](int step) { TipEvent(step); },
    });
}

void ControlPanel::TipEvent(int step)
{
    if (step == 1 || step == 2) {
        ShowHandPanel(LeftHand());
    } else if (step == 3) {
        // Completion is stored at step 3, so a tutorial left before that is shown again on the
        // next entry.
        PersistentManager& settings = PersistentManager::Instance();
        settings.AppSetting.isCompleteControlTutorial = true;
        settings.SaveAppSetting();
    }
}

Routine ControlPanel::CheckGetInData()
{
    BLEController& link = BLEController::Instance();
    // Cleared before the request goes out, or the answer from an earlier visit would end the wait
    // at once.
    isCheckPackageDone = false;
    bool isCheckStateDone = false;
    // The handler refers to a local of this routine, so the subscription must not outlive it. As a
    // local itself, it ends with the routine.
    const Subscription states = link.OnStateChange.Subscribe([&](int) { isCheckStateDone = true; });
    const WaitingScope waiting;

    link.Send(CommandType::CloseMicrophone);
    co_await NextFrame();
    co_await Seconds(0.2);
    link.Send(CommandType::GetPackageState, {0});
    co_await NextFrame();
    co_await Seconds(0.2);
    link.Send(CommandType::EnterBleControl);
    co_await Seconds(2);
    co_await Until([&] { return isCheckPackageDone; }, 2);
    link.Send(CommandType::GetRobotState, {0});
    co_await Until([&] { return isCheckStateDone; }, 4);

    // Read after the wait for the state, so that a fresh answer can count. A state of 0 picks
    // SkyBtn, and 1 or another value picks GroundBtn.
    m_chooseMode_radio_btns->ChooseBtn(TipManager::Instance().NavBar().RobotGroundState() != 0 ? "GroundBtn"
                                                                                               : "SkyBtn");
    if (!PersistentManager::Instance().AppSetting.isCompleteControlTutorial)
        ShowTutorial();
}

Routine ControlPanel::SendStopAndContinue()
{
    BLEController& link = BLEController::Instance();
    const WaitingScope waiting;
    // Five rounds of 0.2 seconds repeat the stop for about a second. With the pause after the
    // microphone command, the panel closes after some 1.2 seconds.
    for (int round = 0; round < 5; ++round) {
        link.Send(CommandType::StopMove);
        co_await Seconds(0.2);
    }
    link.Send(CommandType::OpenMicrophone);
    co_await Seconds(0.2);
    UIManager::Instance().ClosePanel(*this);
}

} // namespace vorn
