/*
 * Settles what has been built and has the robot play it. PlayBtnEvent starts RunEditorBlocks,
 * which waits for CheckAndSend and, once the upload has succeeded, starts a time-out. The robot's
 * report or that time-out then ends the play. A complete answer plays the mission's own poses and
 * sound, an incomplete one the user's blocks. RunningIsDone carries the verdict through the play,
 * and CanComplete takes it over only at the end.
 */
#include "app/ui/TipManager.h"
#include "blocks/game/AnswerCheck.h"
#include "blocks/game/BlockGamePanel.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "link/ActionData.h"
#include "link/ActionUploader.h"
#include "link/BLEController.h"
#include "link/BlockWalk.h"

namespace vorn {
namespace {

VisualViewBase* FirstLooseBlock(const Workspace& workspace)
{
    const auto& blocks = workspace.AllBlockUI();
    // Skips the first entry, the start block, which has no parent either and would always be
    // found.
    const auto found = std::find_if(blocks.begin() + 1, blocks.end(), [](auto& view) { return !view->ParentBlock(); });
    return found == blocks.end() ? nullptr : found->get();
}

} // namespace

double BlockGamePanel::ActionRunningTime(std::span<const VisualActionData> poses)
{
    double seconds = 5;
    // One pose with speed 20 and delay 10 adds (20 * 0.0005 + 0.005) * 20 = 0.3 and 10 * 0.1 = 1
    // second, so with the fixed 5 the robot gets 6.3 seconds.
    for (const VisualActionData& pose : poses)
        seconds += (pose.Speed * 0.0005 + 0.005) * pose.Speed + pose.Delay * 0.1;
    return seconds;
}

bool BlockGamePanel::SettleCurrentGameAndSetTipView(Feedback feedback)
{
    Workspace& workspace = GetWorkspace();
    // A wrong block returns before anything is locked, so the user can still correct it, and the
    // count and quotas stay as the last good settlement left them.
    if (auto* wrong = FindWrongBlock(CurrentGameCreatList, workspace, JointTolerance(_missionModel.Index))) {
        workspace.MarkWrong(*wrong);
        if (feedback == Feedback::Told)
            Tell(TipSound::Audio102);
        return false;
    }
    // No difference was found, so each block built is a matched step: 3 of 5 tells Audio101 and
    // returns false, 5 of 5 tells Audio104 and returns true.
    SetSettledSteps(static_cast<int>(EditorCreatList(workspace).size()));
    const bool isComplete = SettledSteps() >= StepCount();
    if (feedback == Feedback::Told && SettledSteps() > 0) {
        Tell(isComplete ? TipSound::Audio104 : TipSound::Audio101);
        m_tabs->ChooseBtn(ControlsTab);
    }
    LockBlocks(workspace);
    // The quotas come before SetCreatPlaneView, which enables the templates by them.
    m_quotas = CreatBlockCount::ForNextStep(CurrentGameCreatList, workspace);
    SetCreatPlaneView();
    return isComplete;
}

void BlockGamePanel::Tell(TipSound verdict)
{
    Toast(verdict == TipSound::Audio102 ? "Mission_Error" : "Mission_Right");
    // The enum's number is the byte sent, so Audio104 goes out as 3; renumbering the enum would
    // change what the robot is told.
    BLEController::Instance().Send(CommandType::PlayTipSound, Bytes{static_cast<std::uint8_t>(verdict)});
}

void BlockGamePanel::PlayBtnEvent()
{
    if (IsRunning())
        return;
    // Set before the routine starts, so that a second tap is turned away at once.
    SetIsRunning(true);
    // Playing a matched answer again must not lengthen the time that counts for the mission.
    if (!RunningIsDone)
        endTime = Clock::Now();
    m_run = StartRoutine(RunEditorBlocks());
}

Routine BlockGamePanel::RunEditorBlocks()
{
    const BLEController::PlayPreparation preparing;
    if (!BLEController::Instance().IsConnected()) {
        Log::Info("The mission can't be played: no robot is connected");
    } else if (!OnCreating()) {
        GetWorkspace().ClearSelection();
        co_await NextFrame();
        const std::optional<double> duration = co_await CheckAndSend();
        if (duration) {
            CheckRunningRoutine = StartRoutine(CheckActionRunningDone(*duration));
            // The play has only begun, so IsRunning stays set; the other paths fall through to the
            // reset below.
            co_return;
        }
        // An answer counts only once the robot has played it.
        RunningIsDone = CanComplete();
    }
    SetIsRunning(false);
}

Task<std::optional<double>> BlockGamePanel::CheckAndSend()
{
    const WaitingScope waiting;
    // Checked before the settlement, so an attempt with a loose block locks nothing and opens no
    // new step.
    if (VisualViewBase* loose = FirstLooseBlock(GetWorkspace())) {
        GetWorkspace().MarkWrong(*loose);
        Tell(TipSound::Audio102);
        co_return std::nullopt;
    }
    RunningIsDone = SettleCurrentGameAndSetTipView(Feedback::Told);
    // The robot is saying its verdict.
    co_await Seconds(RunningIsDone ? 6 : 3);

    // A matched answer is played from the mission's data, so joints that are off within the
    // tolerance don't show in the robot's movement.
    std::vector<VisualActionData> poses = GameNormalData;
    if (!RunningIsDone) {
        const auto built = WalkBlockProgram(GetWorkspace().AllBlockModles(), ClosingPose::Append);
        if (!built) {
            TipManager::Instance().ShowFailure(built.Error().outcome);
            co_return std::nullopt;
        }
        poses = *built;
    }
    const SoundBytes sound = RunningIsDone ? SoundBytes::FromKey(_missionModel.BgAudioName) : SoundBytes();
    const UploadPlan plan = UploadPlan::ForBlockProgram();
    const Bytes data = ActionData::FromPoses(poses, sound);
    const Outcome outcome = co_await ActionUploader::Instance().UploadAndPlay(plan, data);
    if (outcome == Outcome::Done)
        co_return ActionRunningTime(poses);
    TipManager::Instance().ShowFailure(outcome);
    co_return std::nullopt;
}

// Stands in for a report that doesn't come, and ends the play just as the report would, including
// the chance to complete the mission.
Routine BlockGamePanel::CheckActionRunningDone(double duration)
{
    const WaitingScope waiting;
    co_await Seconds(duration);
    Log::Info("The robot has not reported the end of the play in time");
    Instance_OnDanceActionPlayDone();
}

void BlockGamePanel::OnPlayDone()
{
    // Stopped first, or the time-out would end the same play a second time.
    CheckRunningRoutine.Stop();
    Instance_OnDanceActionPlayDone();
}

void BlockGamePanel::Instance_OnDanceActionPlayDone()
{
    BlockScreen::OnPlayDone();
    SetCanComplete(RunningIsDone);
}

// While either routine runs, it will bring the play to its end itself, so a lost connection is
// left to it.
void BlockGamePanel::OnConnectionChanged(bool isConnected)
{
    // Progress that came after the time-out leaves a play that only the robot's report would end.
    if (!isConnected && !m_run.IsRunning() && !CheckRunningRoutine.IsRunning())
        SetIsRunning(false);
}

} // namespace vorn
