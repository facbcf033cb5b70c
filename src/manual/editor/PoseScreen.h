#pragma once

#include "app/ui/BasePanel.h"
#include "app/ui/ObjectList.h"
#include "link/ActionData.h"
#include "link/ActionUploader.h"
#include "link/BLECommand.h"
#include "link/RobotMode.h"
#include "manual/editor/OneManualActionRectScript.h"
#include "manual/model/Vorn_MoveModel_Script.h"

namespace vorn {

/// What the pose editor and the pose missions share: the robot's mode, the read-back, the slots and the play.
class PoseScreen : public vorn::BasePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel manager")
    Q_PROPERTY(vorn::Vorn_MoveModel_Script* model READ Model CONSTANT)
    Q_PROPERTY(vorn::ObjectList* poseSlots MEMBER ManualActionRectList CONSTANT)
    VORN_PROPERTY(bool, isRunning, IsRunning, false)
    VORN_PROPERTY(bool, showsStart, ShowsStart, true)

public:
    using Slot = OneManualActionRectScript;

    explicit PoseScreen(QObject* parent);

    void OnEnter() override;
    void OnExit() override;
    QList<Slot*> Slots() const { return ManualActionRectList->Rows<Slot>(); }

    /// The answer to `snapshotWanted`.
    Q_INVOKABLE void SnapshotTaken(int slotIndex, const QImage& picture);

signals:
    /// The model shows the pose that this slot has just taken.
    void snapshotWanted(int slotIndex);
    void slotsRewound();

protected:
    static Vorn_MoveModel_Script* Model() { return &Vorn_MoveModel_Script::Instance(); }

    virtual void ActionRectClick(Slot& slot) = 0;
    virtual void ActionRectCanClear(Slot& slot) = 0;
    virtual void ActionRectCleared(Slot&) {}
    /// Only while the screen is active.
    virtual void ActionProgress(int percent) = 0;

    bool IsInEditorBegin() const { return m_isInEditorBegin; }
    bool IsBusy() const { return m_isInEditorBegin || IsRunning(); }
    Routine EnterMode(ModeRequest request);

    Slot& AppendSlot();
    void ClearShowRect() { ManualActionRectList->Clear(); }
    /// Fills the slot with the current pose and a picture of the model.
    void Record(Slot& slot);
    void ShowPose(const Pose& pose);
    /// Uploads and plays. A failure is shown to the user and ends the run.
    Routine Play(UploadPlan plan, std::vector<VisualActionData> poses, SoundBytes sound);

    /// The robot's reference pose, and the offsets from it that were last read back or selected.
    Bytes NormalData = Bytes(JointSlotCount);
    Pose CurrentData{};

private:
    void RobotUpJointData(const BLECommand& reply);
    void OnLinkLost();

    ObjectList* ManualActionRectList = new ObjectList(this);
    bool m_isInEditorBegin = false;
};

} // namespace vorn
