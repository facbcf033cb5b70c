/*
 * Adds playing, music, saving and loading to BlockScreen. Playing turns the workspace into poses,
 * the poses into bytes, and uploads them in a routine. The running flag spans the whole run, while
 * m_upload covers the sending only; after that the robot's progress reports, handled in the base
 * class, clear the flag. Saving and loading go through ProgramFlows and keep the workspace's mark
 * for unsaved changes in step.
 */
#include "blocks/editor/BlockPanel.h"

#include "app/FileDicConfig.h"
#include "app/GameManager.h"
#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"
#include "blocks/workspace/ProgramLoader.h"
#include "engine/Log.h"
#include "link/ActionData.h"
#include "link/ActionUploader.h"
#include "link/BLEController.h"
#include "link/BlockWalk.h"
#include "manual/programs/ProgramFlows.h"
#include "records/FileHelper.h"

#include <ranges>

namespace vorn {

BlockPanel::BlockPanel(QObject* parent) : BlockScreen(parent, CommandType::InEditor)
{
    Listen(m_canvas->OnPointerDownAction, &BlockPanel::OnBlockPressed);
    Listen(BLEController::Instance().ConnectedDevChangeEvent,
           [this](const QString&, const QString&, bool isConnected) { OnConnectionChanged(isConnected); });
    connect(m_trash, &BlockTrash::shownChanged, this, [this] {
        using Look = NavBarPanel::Look;
        // The navigation bar makes way while the trash is shown and comes back afterwards.
        TipManager::Instance().NavBar().InitNavBarEvent(m_trash->Shown() ? Look::Hidden : Look::Shown);
    });
}

void BlockPanel::OnEnter()
{
    BlockScreen::OnEnter();
    SetUpNavBar();
}

void BlockPanel::OnResume()
{
    BlockScreen::OnResume();
    // The bar is shared through TipManager, so another panel may have given it a different title
    // and actions in the meantime.
    SetUpNavBar();
}

bool BlockPanel::HoldsUnsavedWork() const
{
    return GetWorkspace().IsChanged() && GetWorkspace().AllBlockUI().size() > 1;
}

void BlockPanel::SetUpNavBar()
{
    TipManager::Instance().NavBar().InitNavBarEvent({
        .title = "TEXT_PG_Title",
        .help = [] { TipManager::Instance().ShowTeachVideoTipPanel("2"); },
        .back = [this] { LeaveAfterAsking(); },
    });
}

// Shows a hint when a joint block is pressed while the workspace holds no action block that could
// take it.
void BlockPanel::OnBlockPressed(const VisualViewBase& view)
{
    const auto isAction = [](const auto& block) { return block->selfType == BlockType::ActionBlock; };
    if (view.selfType == BlockType::ActionBlockChild && std::ranges::none_of(GetWorkspace().AllBlockUI(), isAction))
        Toast("TEXT_PG_JointTip");
}

void BlockPanel::HeadBtnClick(const QString& name)
{
    if (name == "BackBtn") {
        // The camera opens only while this panel is on top; otherwise the press does no more than
        // click.
        LeaveAfterAsking();
    } else if (name == "CameraBtn" && UIManager::Instance().GetTopPanel() == this) {
        UIManager::Instance().SetRecordPanelParent("BlockRecordTrans");
        UIManager::Instance().ShowRecordVideoPanel(UIPanel::RecordVideoPanel);
    }
    GameManager::PlayClickAudio();
}

void BlockPanel::BtnClick(const QString& name)
{
    // A size of 1 means the start block alone. The early return also skips the click sound.
    if (name == "SaveBtn" && GetWorkspace().AllBlockUI().size() == 1)
        return Toast("TEXT_BP_NoContent");
    if (name == "PlayBtn")
        PlayBtnEvent();
    else if (name == "AudioBtn")
        AudioBtnEvent();
    else if (name == "SaveBtn")
        SaveBtnEvent();
    else if (name == "LoadBtn")
        LoadBtnEvent();
    GameManager::PlayClickAudio();
}

void BlockPanel::PlayBtnEvent()
{
    // A run can be stopped even if its blocks have been taken away meanwhile.
    if (IsRunning()) {
        // The routines are stopped first, so that an upload under way can't send anything more
        // after StopMove.
        StopAllRoutines();
        BLEController::Instance().Send(CommandType::StopMove);
        SetIsRunning(false);
    } else if (GetWorkspace().StartBlock().ChildBlocks().empty()) {
        // Only blocks attached to the start block count, so loose ones alone don't make a program.
        Toast("TEXT_Program_NoContent");
    } else {
        // Set before the routine starts, because RunEditorBlocks clears it on failure. In the
        // other order, a failure before the first wait could leave it set.
        SetIsRunning(true);
        m_upload = StartRoutine(RunEditorBlocks());
    }
}

// Walks the blocks, packs the poses with the chosen sound and uploads them. On success the running
// flag stays set, since the robot may still be moving; a progress report of 100 clears it.
Routine BlockPanel::RunEditorBlocks()
{
    Log::Info(QString::number(GetWorkspace().StartBlock().ChildBlocks().size()));
    const auto logDelay = [](const VisualActionData& action) { Log::Info(QString::number(action.Delay)); };
    const auto poses = WalkBlockProgram(GetWorkspace().AllBlockModles(), ClosingPose::Append, logDelay);
    Outcome outcome = Outcome::Done;
    if (poses) {
        // Lives only within this branch, so the waiting state is over before a failure is shown
        // below.
        const WaitingScope waiting;
        const UploadPlan plan = UploadPlan::ForBlockProgram();
        const Bytes data = ActionData::FromPoses(*poses, SoundBytes::FromKey(CurrentAudioFileKey()));
        outcome = co_await ActionUploader::Instance().UploadAndPlay(plan, data);
    } else {
        Log::Warning("The program can't be played: " + poses.Error().reason);
        outcome = poses.Error().outcome;
    }
    if (outcome != Outcome::Done) {
        SetIsRunning(false);
        TipManager::Instance().ShowFailure(outcome);
    }
}

void BlockPanel::OnConnectionChanged(bool isConnected)
{
    // An upload notices the loss by itself, and the dialog that asks to connect again tells the user.
    if (isConnected || !IsActive() || !IsRunning() || m_upload.IsRunning())
        return;
    // Reached only after the upload, when the robot was playing: with the connection gone, no
    // progress report would come to clear the flag.
    SetIsRunning(false);
}

void BlockPanel::AudioBtnEvent()
{
    if (!IsInEditorBegin() && !IsRunning())
        TipManager::Instance().ShowAudioTipPlanel(std::bind_front(&BlockPanel::BGMResult, this), CurrentAudioFileKey());
}

void BlockPanel::BGMResult(const QString& key)
{
    // Only keeps the key; playing and saving read it when they need it.
    SetCurrentAudioFileKey(key);
    Log::Info(key);
}

void BlockPanel::SaveBtnEvent()
{
    // Both steps are passed as functions: the program is written out when ProgramFlows asks for
    // it, and the changes count as saved only once it calls the last one.
    ProgramFlows::Save(
        ProgramKind::Block, [this] { return GetWorkspace().AllBlockModleToJson(CurrentAudioFileKey()); }, {},
        [this] { GetWorkspace().MarkSaved(); });
}

void BlockPanel::LoadBtnEvent()
{
    ProgramFlows::Load(ProgramKind::Block, [this](const QString& key) {
        CreatViewFromData(FileDicConfig::Instance().GetBlockFilePath(key));
    });
}

void BlockPanel::CreatViewFromData(const QString& path)
{
    // Looked up before loading, while the list still holds just the old blocks. The start block
    // comes first and has no parent either, so it is skipped. With one loose block left over, the
    // workspace isn't marked as saved, since its content then differs from the file.
    Workspace& workspace = GetWorkspace();
    // Loose blocks stay through a load, and the next save would write them with the loaded program.
    const bool keepsLooseBlocks = std::ranges::any_of(workspace.AllBlockUI() | std::views::drop(1),
                                                      [](const auto& block) { return !block->ParentBlock(); });
    const std::optional<QByteArray> text = FileHelper::GetFileBytes(path);
    // A file that can't be read and a program that can't be loaded give the same message, and
    // neither marks the workspace as saved.
    if (!text || !LoadProgram(workspace, *text))
        Toast("TEXT_ProgramDamaged");
    else if (!keepsLooseBlocks)
        workspace.MarkSaved();
}

} // namespace vorn
