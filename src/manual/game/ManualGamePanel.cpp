/*
 * Runs a pose mission on top of PoseScreen. Open loads the poses and builds the slots, StartBtn
 * begins the round, and ShowTipAndSetRobotNormalPos prompts one empty slot at a time. For that
 * slot SetRobotToNormalState demonstrates the move and frees the joints to bend; SyncBtn reads the
 * robot back into CurrentData, and a click on the slot compares that with the target. A match is
 * recorded and leads to the next slot, while a miss leaves the wrong joints free for another try.
 * After the last pose the mission can be played and completed.
 */
#include "manual/game/ManualGamePanel.h"

#include "app/GameManager.h"
#include "app/PersistentManager.h"
#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/RoutineHost.h"
#include "link/BLEController.h"
#include "manual/game/PoseCheck.h"
#include "manual/missions/MissionProgress.h"

namespace vorn {
namespace {

constexpr int SlotsPerPage = 16;
constexpr int MoveSpeed = 40;
constexpr int HoldDelay = 10;

// The byte sent with PlayTipSound, which doesn't follow the number in the name. The enum is
// unscoped with a byte underneath, so a value goes into a Bytes list without a cast.
enum TipSound : std::uint8_t { Audio102 = 0, Audio101 = 1, Audio103 = 2, Audio104 = 3 };

void Send(CommandType type, Bytes data = {})
{
    BLEController::Instance().Send(type, std::move(data));
}

QString Joined(std::span<const int> values)
{
    QStringList texts;
    for (const int value : values)
        texts << QString::number(value);
    return texts.join(',');
}

} // namespace

void ManualGamePanel::Open(const MissionModel& mission)
{
    _missionModel = mission;
    GameNormalData = MissionPoses::OfManualMission(mission);
    // The mission's time counts from here, not from the press of StartBtn.
    startTime = Clock::Now();
    CurrentData = {};
    SetMissionKey(mission.GameKeyName);
    SetCover(mission.Cover);
    // CreatNormalPlane sizes the slot list by this count, so it has to be set before the slots are
    // made.
    SetPoseCount(static_cast<int>(GameNormalData.size()));
    SetDoneCount(0);
    SetCanPlay(true);
    ShowButtonsOf(Phase::Ready);

    ClearShowRect();
    CreatNormalPlane();
}

// A slot for each pose of the mission, then locked ones to the end of the page.
void ManualGamePanel::CreatNormalPlane()
{
    for (int index = 0; index < PoseCount(); ++index)
        CreatManualActionRect();
    // With 5 poses this runs from 5 to 15 and adds 11 locked slots.
    for (int index = PoseCount(); index < (PoseCount() / SlotsPerPage + 1) * SlotsPerPage; ++index)
        CreatLockActionRect();
}

void ManualGamePanel::CreatManualActionRect()
{
    AppendSlot();
}

void ManualGamePanel::CreatLockActionRect()
{
    AppendSlot().SetLock();
}

void ManualGamePanel::OnEnter()
{
    PoseScreen::OnEnter();
    SetUpNavBar();
    StartRoutine(CheckGetInEditorData());
}

void ManualGamePanel::OnResume()
{
    PoseScreen::OnResume();
    SetUpNavBar();
}

void ManualGamePanel::OnExit()
{
    PoseScreen::OnExit();
    RoutineHost::Run(LeaveRobotMode(0.5, CommandType::LockAllJoint));
}

void ManualGamePanel::BtnClick(const QString& name)
{
    // StartBtn and SyncBtn are checked here, while PlayBtnClick checks for itself. A press that is
    // turned away still makes the click sound.
    if (name == "StartBtn" && !IsBusy()) {
        ShowButtonsOf(Phase::Posing);
        ShowTipAndSetRobotNormalPos();
    } else if (name == "SyncBtn" && !IsBusy() && !ShowsStart()) {
        SyncBtnClick();
    } else if (name == "PlayBtn") {
        PlayBtnClick();
    } else if (name == "CompleteBtn") {
        OpenGameDonePlane();
    }
    GameManager::PlayClickAudio();
}

void ManualGamePanel::PlayBtnClick()
{
    if (IsBusy())
        return;
    // Set before the routine starts, so that IsBusy turns away a second press at once.
    SetIsRunning(true);
    StartRoutine(RunningManualAction());
}

void ManualGamePanel::ActionRectClick(Slot& slot)
{
    // Only the prompted slot takes a pose. FirstEmptySlot passes over locked slots, so the index
    // of a prompted one stays within GameNormalData.
    if (IsBusy() || ShowsStart() || !slot.OnTip())
        return;
    Log::Warning("关卡数据：" + Joined(GameNormalData[slot.Index()]));
    Log::Warning("实际数据：" + Joined(CurrentData));
    const Pose target = TargetPose(slot.Index());
    const Bytes flags = PoseCheck::RightJoints(CurrentData, target);
    // A single 0 means a joint out of range. The same flags later serve as the lock mask, which
    // holds the correct joints and frees the wrong ones.
    if (std::ranges::count(flags, 0) == 0) {
        CutPicAndShow(slot);
        return;
    }
    Toast("Mission_Error");
    Send(CommandType::PlayTipSound, {Audio102});
    Log::Warning("报错信息：" + JoinDecimal(flags));
    Model()->SetErrorMaterialJoint(flags);
    StartRoutine(SetJointsLock(flags, target));
}

void ManualGamePanel::ActionRectCanClear(Slot& slot)
{
    if (IsBusy())
        return;
    slot.SetNormal();
    ShowPose(*slot.MData());
}

void ManualGamePanel::ActionRectCleared(Slot&)
{
    ShowTipAndSetRobotNormalPos();
    // Going back to Posing takes the play and complete buttons away again if all poses had been
    // made.
    ShowButtonsOf(ShowsStart() ? Phase::Ready : Phase::Posing);
}

void ManualGamePanel::ActionProgress(int percent)
{
    if (ShowsStart())
        return;
    SetIsRunning(percent != 100);
    if (percent == 100) {
        Log::Info("执行结束");
        emit slotsRewound();
        Send(CommandType::PlayTipSound, {Audio104});
    }
}

void ManualGamePanel::SetUpNavBar()
{
    TipManager::Instance().NavBar().InitNavBarEvent({.title = "TEXT_CustomP_Title"});
}

void ManualGamePanel::ShowButtonsOf(Phase phase)
{
    SetShowsStart(phase == Phase::Ready);
    SetShowsSync(phase == Phase::Posing);
    SetShowsFinish(phase == Phase::Done);
}

void ManualGamePanel::ShowTutorial()
{
    Log::Info("打开引导");
    TipManager::Instance().ShowControlTutorialTipPanel({
        .steps = {{"StartBtn", "StartBtn", "TIP_Mission_01"},
                  {"display", "display", "TIP_Mission_02", true},
                  {"SyncBtn", "SyncBtn", "TIP_Mission_03"},
                  {"slot 01", "slot 01", "TIP_Mission_04", true},
                  {"PlayBtn", "PlayBtn", "TIP_Mission_05"},
                  {"CompleteBtn", "CompleteBtn", "TIP_Mission_06"}},
        .onStep = [this](int step) { TipEvent(step); },
    });
}

// Walks through the phases without playing a round, so that each button is visible when its step
// points to it. The flag is saved at step 6; until that is reached, the tutorial comes back
// whenever the screen is entered.
void ManualGamePanel::TipEvent(int step)
{
    Slot* next = FirstEmptySlot();
    if (step == 1) {
        ShowButtonsOf(Phase::Posing);
    } else if (step == 3 && next) {
        next->SetOnTip();
    } else if (step == 4) {
        ShowButtonsOf(Phase::Done);
    } else if (step == 6) {
        ShowButtonsOf(Phase::Ready);
        if (next)
            next->SetOffTip();
        PersistentManager::Instance().AppSetting.isFirstManualGame = false;
        PersistentManager::Instance().SaveAppSetting();
    }
}

PoseScreen::Slot* ManualGamePanel::FirstEmptySlot() const
{
    for (Slot* slot : Slots()) {
        if (!slot->IsLock() && !slot->IsHaveData())
            return slot;
    }
    return nullptr;
}

/// Before the first pose the robot stands at rest.
Pose ManualGamePanel::TargetPose(int index) const
{
    Pose pose{};
    // Index -1 leaves all zeros. A mission pose may list fewer values than Pose holds, and the
    // rest then stay 0, but it must not list more.
    if (index >= 0)
        std::ranges::copy(GameNormalData[index], pose.begin());
    return pose;
}

/// Returns whether every pose has been made.
bool ManualGamePanel::ShowTipAndSetRobotNormalPos()
{
    // Counted afresh instead of incremented, so it is also right after a slot has been cleared.
    SetDoneCount(static_cast<int>(std::ranges::count_if(Slots(), &Slot::IsHaveData)));
    for (Slot* slot : Slots())
        slot->SetOffTip();
    Slot* next = FirstEmptySlot();
    if (!next)
        return true;
    next->SetOnTip();
    StartRoutine(SetRobotToNormalState(next->Index()));
    return false;
}

void ManualGamePanel::SyncBtnClick()
{
    // The answer comes later; until then CurrentData keeps its earlier values, and a click on the
    // slot would judge those.
    Send(CommandType::RobotUpJoint);
    DeselectSlots();
    Model()->SetAllNormalMaterialJoint();
}

void ManualGamePanel::DeselectSlots()
{
    for (Slot* slot : Slots())
        slot->SetNormal();
}

void ManualGamePanel::CutPicAndShow(Slot& slot)
{
    // Recorded first, because the next call looks for the first empty slot and would otherwise
    // prompt this one again.
    Record(slot);
    const bool isAllDone = ShowTipAndSetRobotNormalPos();
    Log::Info(isAllDone ? "全部完成" : "完成了一个动作");
    Toast("Mission_Right");
    if (isAllDone)
        StartRoutine(WaitAndShowPlayBtn());
    Send(CommandType::PlayTipSound, {isAllDone ? Audio103 : Audio101});
}

void ManualGamePanel::MoveRobotTo(const Pose& pose) const
{
    Bytes payload = NormalData;
    payload.resize(JointSlotCount);
    // Poses are offsets from the robot's reference: a reference of 90 and an offset of -15 send
    // 75. The speed follows as one more byte after the joint slots.
    std::ranges::transform(payload, pose, payload.begin(), std::plus());
    payload.push_back(MoveSpeed);
    Send(CommandType::MoveJoint, payload);
}

void ManualGamePanel::OpenGameDonePlane()
{
    // The clock counts in seconds, so 12.5 becomes 12500. Playing the poses isn't included, as
    // endTime was taken when the last one was recorded.
    const auto milliseconds = static_cast<qint64>((endTime - startTime) * 1000);
    Log::Info("执行玩闯关，耗时" + QString::number(milliseconds));
    MissionProgress::Pass(_missionModel, milliseconds, ProgramKind::Manual);
    UIManager::Instance().ClosePanel();
}

Routine ManualGamePanel::CheckGetInEditorData()
{
    const ModeRequest request{
        .command = CommandType::InGame, .keepsEarlierReplies = true, .startLogLine = "发送了关闭麦克风指令"};
    co_await EnterMode(request);
    if (PersistentManager::Instance().AppSetting.isFirstManualGame)
        ShowTutorial();
}

/// Shows the move on the model, drives the robot to where it begins, and releases the joints that have to change.
Routine ManualGamePanel::SetRobotToNormalState(int index)
{
    const Pose start = TargetPose(index - 1);
    const std::vector<int> startValues(start.begin(), start.end());
    // A copy of its own, which stays valid across the waits below even if Open replaces
    // GameNormalData.
    const std::vector<int> target = GameNormalData[index];
    const WaitingScope waiting;
    co_await Seconds(1);
    // Not awaited, so the model goes on moving while the robot is locked and driven to the start.
    StartRoutine(Model()->RobotOnceAnim(startValues, target, MoveSpeed, HoldDelay));
    Send(CommandType::LockAllJoint);
    co_await Seconds(2.5);
    MoveRobotTo(start);
    co_await Seconds(3);
    // Released last, once the robot has had 3 seconds to reach the start. A joint that goes from 0
    // to 40 gets 0 and is free; one that stays at 30 gets 1 and is held.
    Send(CommandType::JointLockControl, PoseCheck::UnchangedJoints(start, target));
}

// Both arguments are taken by value, since the caller's locals are gone by the time the wait ends.
Routine ManualGamePanel::SetJointsLock(Bytes flags, Pose target)
{
    const WaitingScope waiting;
    co_await Seconds(3);
    Send(CommandType::JointLockControl, flags);
    Model()->SetModelJointsAngle(target);
}

Routine ManualGamePanel::WaitAndShowPlayBtn()
{
    const WaitingScope waiting;
    // Taken before the pauses, so they don't lengthen the user's time.
    endTime = Clock::Now();
    ShowButtonsOf(Phase::Done);
    SetCanPlay(false);
    co_await Seconds(2);
    Send(CommandType::LockAllJoint);
    co_await Seconds(2);
    SetCanPlay(true);
    MoveRobotTo(TargetPose(-1));
    co_await Seconds(2);
}

Routine ManualGamePanel::RunningManualAction()
{
    const BLEController::PlayPreparation preparing;
    DeselectSlots();
    emit slotsRewound();
    co_await NextFrame();
    std::vector<VisualActionData> poses;
    // Plays the mission's own poses, not the recorded ones, which may be off by the permitted
    // tolerance.
    for (int index = 0; index < PoseCount(); ++index)
        poses.push_back({TargetPose(index)});
    UploadPlan plan = UploadPlan::ForManualProgram("CacheAction/ManualGameTemp.sh");
    plan.logsContent = false;
    co_await Play(plan, poses, SoundBytes::FromKey(_missionModel.BgAudioName));
}

} // namespace vorn
