#pragma once

#include "manual/editor/JointLockPanel.h"
#include "manual/editor/PoseScreen.h"

namespace vorn {

/// The pose-by-pose editor.
class ManualPanel : public vorn::PoseScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel manager")
    VORN_PROPERTY(bool, showsGuide, ShowsGuide, false)
    /// The start button has been pressed on this visit.
    VORN_PROPERTY(bool, hasStarted, HasStarted, false)
    VORN_PROPERTY(QString, currentAudioFileKey, CurrentAudioFileKey, {})

public:
    using PoseScreen::PoseScreen;

    void OnEnter() override;
    void OnResume() override;
    /// Poses or a sound that have changed since the last save or load. Empty slots are nothing to lose.
    bool HoldsUnsavedWork() const override;

    /// Replaces the slots, once the program is known to be readable.
    void LoadActionFile(const QString& key);
    QByteArray ProgramText() const;

    Q_INVOKABLE void HeadBtnClick(const QString& name);

protected:
    void ActionRectClick(Slot& slot) override;
    void ActionRectCleared(Slot& slot) override;
    void ActionRectCanClear(Slot& slot) override;
    void ActionProgress(int percent) override;

private:
    void SetUpNavBar();
    void StartBtnClick();
    void JointSetLockBtnClick();
    void JointStateChange();
    void NormalExeCurrentActionBtnClick();
    void EndRun();
    void SaveDataBtnClick();
    void BGMResult(const QString& key);
    void AppendEmptySlots();
    QList<Slot*> FilledSlots() const;

    Routine RunningManualAction_New();
    Routine GetMDataAndShow(QString path);
    Routine ManualReturnSendCommand();

    JointStates CurrentJointStates{};
    RoutineHandle m_lockMaskSend;
    bool m_isChanged = false;
};

} // namespace vorn
