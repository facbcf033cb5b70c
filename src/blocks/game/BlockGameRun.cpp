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
    const auto found = std::find_if(blocks.begin() + 1, blocks.end(), [](auto& view) { return !view->ParentBlock(); });
    return found == blocks.end() ? nullptr : found->get();
}

} // namespace

double BlockGamePanel::ActionRunningTime(std::span<const VisualActionData> poses)
{
    double seconds = 5;
    for (const VisualActionData& pose : poses)
        seconds += (pose.Speed * 0.0005 + 0.005) * pose.Speed + pose.Delay * 0.1;
    return seconds;
}

bool BlockGamePanel::SettleCurrentGameAndSetTipView(Feedback feedback)
{
    Workspace& workspace = GetWorkspace();
    if (auto* wrong = FindWrongBlock(m_currentGameCreatList, workspace, JointTolerance(m_missionModel.Index))) {
        workspace.MarkWrong(*wrong);
        if (feedback == Feedback::Told)
            Tell(TipSound::Wrong);
        return false;
    }
    SetSettledSteps(static_cast<int>(EditorCreatList(workspace).size()));
    const bool isComplete = SettledSteps() >= StepCount();
    if (feedback == Feedback::Told && SettledSteps() > 0) {
        Tell(isComplete ? TipSound::Complete : TipSound::RightSoFar);
        m_tabs->ChooseBtn(ControlsTab);
    }
    LockBlocks(workspace);
    m_quotas = CreatBlockCount::ForNextStep(m_currentGameCreatList, workspace);
    SetCreatPlaneView();
    return isComplete;
}

void BlockGamePanel::Tell(TipSound verdict)
{
    Toast(verdict == TipSound::Wrong ? "Mission_Error" : "Mission_Right");
    BLEController::Instance().Send(CommandType::PlayTipSound, Bytes{static_cast<std::uint8_t>(verdict)});
}

void BlockGamePanel::PlayBtnEvent()
{
    if (IsRunning())
        return;
    SetIsRunning(true);
    if (!m_runningIsDone)
        m_endTime = Clock::Now();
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
            m_checkRunningRoutine = StartRoutine(CheckActionRunningDone(*duration));
            co_return;
        }
        // An answer counts only once the robot has played it.
        m_runningIsDone = CanComplete();
    }
    SetIsRunning(false);
}

Task<std::optional<double>> BlockGamePanel::CheckAndSend()
{
    const WaitingScope waiting;
    if (VisualViewBase* loose = FirstLooseBlock(GetWorkspace())) {
        GetWorkspace().MarkWrong(*loose);
        Tell(TipSound::Wrong);
        co_return std::nullopt;
    }
    m_runningIsDone = SettleCurrentGameAndSetTipView(Feedback::Told);
    // The robot is saying its verdict.
    co_await Seconds(m_runningIsDone ? 6 : 3);

    std::vector<VisualActionData> poses = m_gameNormalData;
    if (!m_runningIsDone) {
        const auto built = WalkBlockProgram(GetWorkspace().AllBlockModles(), ClosingPose::Append);
        if (!built) {
            TipManager::Instance().ShowFailure(built.Error().outcome);
            co_return std::nullopt;
        }
        poses = *built;
    }
    const SoundBytes sound = m_runningIsDone ? SoundBytes::FromKey(m_missionModel.BgAudioName) : SoundBytes();
    const UploadPlan plan = UploadPlan::ForBlockProgram();
    const Bytes data = ActionData::FromPoses(poses, sound);
    const Outcome outcome = co_await ActionUploader::Instance().UploadAndPlay(plan, data);
    if (outcome == Outcome::Done)
        co_return ActionRunningTime(poses);
    TipManager::Instance().ShowFailure(outcome);
    co_return std::nullopt;
}

Routine BlockGamePanel::CheckActionRunningDone(double duration)
{
    const WaitingScope waiting;
    co_await Seconds(duration);
    Log::Info("The robot has not reported the end of the play in time");
    Instance_OnDanceActionPlayDone();
}

void BlockGamePanel::OnPlayDone()
{
    m_checkRunningRoutine.Stop();
    Instance_OnDanceActionPlayDone();
}

void BlockGamePanel::Instance_OnDanceActionPlayDone()
{
    BlockScreen::OnPlayDone();
    SetCanComplete(m_runningIsDone);
}

void BlockGamePanel::OnConnectionChanged(bool isConnected)
{
    // Progress that came after the time-out leaves a play that only the robot's report would end.
    if (!isConnected && !m_run.IsRunning() && !m_checkRunningRoutine.IsRunning())
        SetIsRunning(false);
}

} // namespace vorn
