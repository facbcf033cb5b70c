/*
 * Declares the screen that guides the user through a mission's poses. The buttons follow the
 * phase, and the slots inherited from PoseScreen hold the progress: the first unlocked slot
 * without data is the pose to make next. Routines carry the timed robot commands, while the click
 * handlers check for a busy screen before they start one.
 */
#pragma once

#include "manual/editor/PoseScreen.h"
#include "manual/missions/MissionGame.h"
#include "manual/missions/MissionPoses.h"

namespace vorn {

/// The pose missions: the model shows each pose of a mission in turn, and the user bends the real robot into it.
class ManualGamePanel : public vorn::PoseScreen, public MissionGame {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel manager")
    VORN_PROPERTY(QString, missionKey, MissionKey, {})
    VORN_PROPERTY(QUrl, cover, Cover, {})
    VORN_PROPERTY(int, poseCount, PoseCount, 0)
    VORN_PROPERTY(int, doneCount, DoneCount, 0)
    VORN_PROPERTY(bool, showsSync, ShowsSync, false)
    /// The play and complete buttons.
    VORN_PROPERTY(bool, showsFinish, ShowsFinish, false)
    VORN_PROPERTY(bool, canPlay, CanPlay, true)

public:
    using PoseScreen::PoseScreen;

    void Open(const MissionModel& mission) override;
    void OnEnter() override;
    void OnResume() override;
    void OnExit() override;

    Q_INVOKABLE void BtnClick(const QString& name);

protected:
    void ActionRectClick(Slot& slot) override;
    void ActionRectCanClear(Slot& slot) override;
    void ActionRectCleared(Slot& slot) override;
    void ActionProgress(int percent) override;

private:
    // Ready shows the start button, Posing the sync button, and Done the play and complete
    // buttons. Which phase it is isn't stored apart from these three properties.
    enum class Phase { Ready, Posing, Done };

    void SetUpNavBar();
    void ShowButtonsOf(Phase phase);
    void ShowTutorial();
    void TipEvent(int step);
    Slot* FirstEmptySlot() const;
    // Takes -1 for the rest position, or an index into GameNormalData.
    Pose TargetPose(int index) const;
    bool ShowTipAndSetRobotNormalPos();
    void CreatNormalPlane();
    void CreatManualActionRect();
    void CreatLockActionRect();
    void SyncBtnClick();
    void PlayBtnClick();
    void DeselectSlots();
    void CutPicAndShow(Slot& slot);
    // The pose holds offsets, to which NormalData is added.
    void MoveRobotTo(const Pose& pose) const;
    void OpenGameDonePlane();

    Routine CheckGetInEditorData();
    Routine SetRobotToNormalState(int index);
    Routine SetJointsLock(Bytes flags, Pose target);
    Routine WaitAndShowPlayBtn();
    Routine RunningManualAction();

    MissionModel _missionModel;
    MissionPoses::Poses GameNormalData;
    // Both times are in seconds; endTime is set anew whenever the last empty slot is filled.
    double startTime = 0;
    double endTime = 0;
};

} // namespace vorn
