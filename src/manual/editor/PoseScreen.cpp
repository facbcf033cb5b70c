/*
 * Gives the pose editors their common base: slots, the model's current pose, mode entry and
 * playing. Joint readings from the robot become a pose relative to `NormalData`, which is shown on
 * the model and stored when a slot is recorded. Pictures follow separately, requested by slot
 * index and delivered through `SnapshotTaken`. Derived screens supply the handlers for taps and
 * progress.
 */
#include "manual/editor/PoseScreen.h"

#include "app/ui/TipManager.h"
#include "engine/Log.h"
#include "link/BLEController.h"

#include <QScopedValueRollback>

namespace vorn {

PoseScreen::PoseScreen(QObject* parent) : BasePanel(parent)
{
    BLEController& link = BLEController::Instance();
    Listen(link.RobotUpJointData, &PoseScreen::RobotUpJointData);
    Listen(link.ActionProgress, [this](int percent) {
        // The subscription lasts longer than a visit, so reports that come while the screen is
        // inactive are ignored.
        if (IsActive())
            ActionProgress(percent);
    });
    Listen(link.DisConnectEvent, &PoseScreen::OnLinkLost);
    Listen(link.ConnectedDevChangeEvent, [this](const QString&, const QString&, bool connected) {
        if (!connected)
            OnLinkLost();
    });
}

void PoseScreen::OnEnter()
{
    BasePanel::OnEnter();
    Model()->OpenModel();
    Model()->ResetRobotNormalState();
}

void PoseScreen::OnExit()
{
    BasePanel::OnExit();
    SetIsRunning(false);
    Model()->CloseModel();
    ClearShowRect();
}

void PoseScreen::SnapshotTaken(int slotIndex, const QImage& picture)
{
    // An index that no longer exists gives null, so a late picture for a removed slot is dropped.
    if (Slot* slot = Slots().value(slotIndex))
        slot->SetThumbnail(picture);
}

Routine PoseScreen::EnterMode(ModeRequest request)
{
    // Puts the flag back when the coroutine's frame is destroyed, whether the mode was confirmed
    // or not.
    const QScopedValueRollback entering(m_isInEditorBegin, true);
    request.poseLogPrefix = "人初始位置";
    NormalData = co_await EnterRobotMode(request);
}

PoseScreen::Slot& PoseScreen::AppendSlot()
{
    // The count before appending becomes the index, so index and list position agree, as
    // `SnapshotTaken` needs.
    auto* slot = new Slot(ManualActionRectList->Count());
    slot->AddClickListener(std::bind_front(&PoseScreen::ActionRectClick, this),
                           std::bind_front(&PoseScreen::ActionRectCanClear, this),
                           std::bind_front(&PoseScreen::ActionRectCleared, this));
    ManualActionRectList->Append(slot);
    return *slot;
}

void PoseScreen::Record(Slot& slot)
{
    // The pose is stored before the picture is requested, since `SetThumbnail` ignores a slot
    // without one.
    slot.SetJointValueData({}, CurrentData);
    emit snapshotWanted(slot.Index());
}

void PoseScreen::ShowPose(const Pose& pose)
{
    // `CurrentData` and the model change together, so `Record` stores what the model shows.
    CurrentData = pose;
    Model()->SetModelJointsAngle(pose);
}

Routine PoseScreen::Play(UploadPlan plan, std::vector<VisualActionData> poses, SoundBytes sound)
{
    const WaitingScope waiting;
    const Bytes data = ActionData::FromPoses(poses, sound);
    const Outcome outcome = co_await ActionUploader::Instance().UploadAndPlay(plan, data);
    // After success the running state stays set, because the robot may still be moving; the
    // progress reports end it.
    if (outcome != Outcome::Done) {
        SetIsRunning(false);
        TipManager::Instance().ShowFailure(outcome);
    }
}

void PoseScreen::RobotUpJointData(const BLECommand& reply)
{
    if (!IsActive())
        return;
    Log::Info(JoinDecimal(reply.Data));
    Pose pose = CurrentData;
    QStringList values;
    // Stops at the shortest of the three, so joints without a reading or a reference keep their
    // current value. An empty `NormalData` changes nothing.
    for (std::size_t slot = 0; slot < std::min({reply.Data.size(), NormalData.size(), pose.size()}); ++slot) {
        // The subtraction is done in `int`, so readings below the reference turn negative: 120
        // against 90 gives 30, and 60 gives -30.
        pose[slot] = reply.Data[slot] - NormalData[slot];
        values << QString::number(pose[slot]);
    }
    Log::Info(values.join(','));
    Log::Info("当前获取:" + QString::number(values.size()));
    ShowPose(pose);
}

void PoseScreen::OnLinkLost()
{
    // No report of the play's end will come.
    SetIsRunning(false);
}

} // namespace vorn
