/*
 * Runs the editor in which a program is built pose by pose. Entering resets the screen and asks
 * the robot for its editor mode; taps on slots then record, show or empty poses, and the header
 * buttons lead to saving, loading, locking and playing. A play locks the joints, uploads the
 * filled slots and runs until the robot reports 100 percent or the user stops it.
 * `CurrentJointStates` is shared with the lock screen, and `m_isChanged` follows edits for the
 * question asked on leaving.
 */
#include "manual/editor/ManualPanel.h"

#include "app/FileDicConfig.h"
#include "app/GameManager.h"
#include "app/PersistentManager.h"
#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"
#include "engine/Log.h"
#include "link/BLEController.h"
#include "manual/programs/ProgramFlows.h"
#include "records/FileHelper.h"

#include <future>

namespace vorn {
namespace {

constexpr int EmptyBlockCreatNum = 15;

// Runs on a worker thread during a load, so it must not touch the panel. A missing file gives no
// value.
std::optional<ManulDataInfo> ReadProgram(const QString& path)
{
    if (!FileHelper::isExists(path))
        return std::nullopt;
    const QByteArray text = FileHelper::GetFileBytes(path).value_or("");
    Log::Info(QString::fromUtf8(text));
    return ManulDataInfo::FromJson(text);
}

} // namespace

void ManualPanel::OnEnter()
{
    PoseScreen::OnEnter();
    PersistentManager& settings = PersistentManager::Instance();
    // The guide appears on the first visit, and the setting is written to storage just when it has
    // changed.
    SetShowsGuide(std::exchange(settings.AppSetting.isFirstManual, false));
    if (ShowsGuide())
        settings.SaveAppSetting();
    SetUpNavBar();
    SetHasStarted(false);
    SetShowsStart(true);
    SetCurrentAudioFileKey({});
    CurrentData = {};
    ClearShowRect();
    m_isChanged = false;
    AppendEmptySlots();
    StartRoutine(EnterMode({.command = CommandType::InEditor}));
}

void ManualPanel::OnResume()
{
    PoseScreen::OnResume();
    SetUpNavBar();
}

bool ManualPanel::HoldsUnsavedWork() const
{
    return m_isChanged && !FilledSlots().isEmpty();
}

void ManualPanel::LoadActionFile(const QString& key)
{
    StartRoutine(GetMDataAndShow(FileDicConfig::Instance().GetManualFilePath(key)));
}

// Empty slots are skipped and their positions are not stored: poses in slots 1, 2 and 5 come back
// in slots 1, 2 and 3.
QByteArray ManualPanel::ProgramText() const
{
    ManulDataInfo program{CurrentAudioFileKey()};
    for (const Slot* slot : FilledSlots())
        program.ManualSaveInfo.push_back(slot->GetSaveData());
    return program.ToJson();
}

// A name whose condition fails falls through the chain and does nothing but play the click sound.
// "PlayBtn" has no condition here because its handler also stops a running play.
void ManualPanel::HeadBtnClick(const QString& name)
{
    UIManager& panels = UIManager::Instance();
    if (name == "CameraBtn") {
        panels.SetRecordPanelParent("ManualRecordTrans");
        panels.ShowRecordVideoPanel(UIPanel::RecordVideoPanel);
    } else if (name == "SaveBtn" && !IsInEditorBegin()) {
        SaveDataBtnClick();
    } else if (name == "PlayBtn") {
        NormalExeCurrentActionBtnClick();
    } else if (name == "AudioBtn" && !IsBusy()) {
        TipManager::Instance().ShowAudioTipPlanel(std::bind_front(&ManualPanel::BGMResult, this),
                                                  CurrentAudioFileKey());
    } else if (name == "JointsBtn" && !IsRunning()) {
        // The lock screen sends its mask again, which would let the robot go limp in the middle of the play.
        JointSetLockBtnClick();
    } else if (name == "SyncBtn") {
        BLEController::Instance().Send(CommandType::RobotUpJoint);
    } else if (name == "LoadBtn" && !IsBusy()) {
        ProgramFlows::Load(ProgramKind::Manual, [this](const QString& key) { LoadActionFile(key); });
    } else if (name == "BackBtn") {
        LeaveAfterAsking();
    } else if (name == "StartBtn" && !IsBusy()) {
        StartBtnClick();
    }
    GameManager::PlayClickAudio();
}

void ManualPanel::ActionRectClick(Slot& slot)
{
    Record(slot);
    m_isChanged = true;
    // The last free slot has just been filled, so another block follows: filling the 15th slot
    // brings the count to 30.
    if (FilledSlots().size() == Slots().size())
        AppendEmptySlots();
}

void ManualPanel::ActionRectCleared(Slot&)
{
    m_isChanged = true;
}

// The slot holds a pose at this point, since `MClick` calls this handler for filled slots alone.
// Showing the pose also makes it the current one, which the next recording starts from.
void ManualPanel::ActionRectCanClear(Slot& slot)
{
    if (!IsBusy())
        ShowPose(*slot.MData());
}

void ManualPanel::ActionProgress(int percent)
{
    // A report of progress is itself proof of a play, so the state is set even if this screen had
    // lost it.
    SetIsRunning(true);
    if (percent == 100)
        EndRun();
}

void ManualPanel::SetUpNavBar()
{
    TipManager::Instance().NavBar().InitNavBarEvent({
        .title = "TEXT_CustomP_Title",
        .help = [] { TipManager::Instance().ShowTeachVideoTipPanel("1"); },
        .back =
            [this] {
                LeaveAfterAsking([this] {
                    // The routines must be stopped before the leaving routine starts, or it would
                    // be stopped with them.
                    StopAllRoutines();
                    SetIsRunning(false);
                    StartRoutine(ManualReturnSendCommand());
                });
            },
    });
}

void ManualPanel::StartBtnClick()
{
    SetShowsStart(false);
    SetShowsGuide(false);
    SetHasStarted(true);
    // Marks the joints as released, so the lock screen that opens next starts with nothing held.
    CurrentJointStates.fill(true);
    JointSetLockBtnClick();
}

void ManualPanel::JointSetLockBtnClick()
{
    auto* locks = UIManager::Instance().GetPanel<JointLockPanel>();
    if (!locks)
        return;
    UIManager::Instance().ShowOverPanel(UIPanel::JointLockPanel);
    // The panel receives a reference to the states, so its toggles are visible here at once. It
    // calls `JointStateChange` first, which schedules the whole mask.
    locks->Init([this] { JointStateChange(); }, CurrentJointStates);
}

void ManualPanel::JointStateChange()
{
    // A new call restarts the half second, so calls in quick succession lead to one mask. The
    // states are read when the timer fires and include toggles made in between.
    m_lockMaskSend.Stop();
    m_lockMaskSend = After(0.5, [this] {
        Bytes mask;
        for (const bool isReleased : CurrentJointStates)
            mask.push_back(!isReleased);
        BLEController::Instance().Send(CommandType::JointLockControl, mask);
    });
}

void ManualPanel::NormalExeCurrentActionBtnClick()
{
    // A play can be stopped even if its slots have been emptied meanwhile.
    if (IsRunning()) {
        StopAllRoutines();
        EndRun();
    } else if (FilledSlots().isEmpty()) {
        Toast("TEXT_Program_NoContent");
    } else if (!IsInEditorBegin()) {
        SetIsRunning(true);
        // A release that is still on its way would let the robot go limp in the middle of the play.
        m_lockMaskSend.Stop();
        BLEController::Instance().Send(CommandType::LockAllJoint);
        StartRoutine(RunningManualAction_New());
    }
}

// Shared by a finished play and a stopped one, so `StopMove` goes out in both cases.
void ManualPanel::EndRun()
{
    SetIsRunning(false);
    SetShowsStart(true);
    Log::Info("执行结束");
    emit slotsRewound();
    BLEController::Instance().Send(CommandType::StopMove);
}

void ManualPanel::SaveDataBtnClick()
{
    if (FilledSlots().isEmpty())
        Toast("TEXT_BP_NoContent");
    else
        ProgramFlows::Save(
            ProgramKind::Manual, [this] { return ProgramText(); }, {}, [this] { m_isChanged = false; });
}

void ManualPanel::BGMResult(const QString& key)
{
    SetCurrentAudioFileKey(key);
    m_isChanged = true;
    Log::Info("选择音乐的路径：" + key);
}

void ManualPanel::AppendEmptySlots()
{
    // Fills up to the next multiple of 15, and adds a full block when the count is already there:
    // 0 gives 15 new slots, 7 gives 8, and 15 gives 15. At least one empty slot is therefore left.
    for (auto count = EmptyBlockCreatNum - Slots().size() % EmptyBlockCreatNum; count > 0; --count)
        AppendSlot();
}

QList<PoseScreen::Slot*> ManualPanel::FilledSlots() const
{
    // Works on a copy of the list, so the screen's own slots stay in place. Their order is kept.
    QList<Slot*> filled = Slots();
    filled.removeIf([](const Slot* slot) { return !slot->IsHaveData(); });
    return filled;
}

Routine ManualPanel::RunningManualAction_New()
{
    const BLEController::PlayPreparation preparing;
    emit slotsRewound();
    co_await Seconds(0.5);
    co_await NextFrame();
    std::vector<VisualActionData> poses;
    // The slots are read after the waits, so edits made during them are part of the play.
    for (const Slot* slot : FilledSlots())
        poses.push_back({*slot->MData()});
    const UploadPlan plan = UploadPlan::ForManualProgram(RunningManualActionTempPath);
    co_await Play(plan, poses, SoundBytes::FromKey(CurrentAudioFileKey()));
}

Routine ManualPanel::GetMDataAndShow(QString path)
{
    Log::Info("开始加载文件");
    const WaitingScope waiting;
    // A long program is megabytes of text, too much for one frame.
    auto reading = std::async(std::launch::async, ReadProgram, path);
    // Polls once per frame instead of blocking. The future comes from `std::async`, so its
    // destructor waits for the reader if the routine ends early.
    co_await Until([&] { return reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    const std::optional<ManulDataInfo> program = reading.get();
    if (!program || program->ManualSaveInfo.empty()) {
        Log::Warning(path + " is missing or damaged");
        TipManager::Instance().ShowFailure(Outcome::Damaged);
        co_return;
    }

    // The old slots go once the new program has been read and found to hold poses. A failed load
    // leaves the screen as it was.
    ClearShowRect();
    m_isChanged = false;
    SetCurrentAudioFileKey(program->BgAudioKey);
    SetShowsStart(true);
    const Pose rest{};
    ShowPose(rest);
    for (const ManualACData& frame : program->ManualSaveInfo) {
        AppendSlot().SetJointValueData(frame.PicData, frame.JointData);
        // Spreads the work over frames, one pose in each: 40 poses take 40 frames.
        co_await NextFrame();
    }
    AppendEmptySlots();
}

Routine ManualPanel::ManualReturnSendCommand()
{
    co_await LeaveRobotMode(0.1, CommandType::LockAllJoint);
    // The panel stays open until the halt and microphone commands have gone out.
    UIManager::Instance().ClosePanel(*this);
}

} // namespace vorn
