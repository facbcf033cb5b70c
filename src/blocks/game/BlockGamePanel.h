#pragma once

#include "blocks/editor/BlockScreen.h"
#include "blocks/game/CreatBlockCount.h"
#include "blocks/game/TipFingers.h"
#include "manual/missions/MissionGame.h"

#include <QPointer>

namespace vorn {

/// The block missions game: the user rebuilds a mission's answer, one step for each play.
class BlockGamePanel : public vorn::BlockScreen, public MissionGame {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel manager")
    Q_PROPERTY(vorn::TipFingers* fingers MEMBER m_fingers CONSTANT)
    VORN_PROPERTY(QString, nameKey, NameKey, {})
    VORN_PROPERTY(QUrl, missionCover, MissionCover, {})
    VORN_PROPERTY(int, stepCount, StepCount, 0)
    VORN_PROPERTY(int, settledSteps, SettledSteps, 0)
    VORN_PROPERTY(bool, usesTips, UsesTips, false)
    /// The whole answer has been matched and played.
    VORN_PROPERTY(bool, canComplete, CanComplete, false)
    /// The first joint template that is enabled, or -1.
    VORN_PROPERTY(int, nextJointTemplate, NextJointTemplate, -1)

public:
    explicit BlockGamePanel(QObject* parent);

    void Open(const MissionModel& mission) override;
    void OnEnter() override;
    void OnResume() override;
    void OnExit() override;
    void BtnClick(const QString& name) override;

    const TipFingers& Fingers() const { return *m_fingers; }

    /// How long the robot gets to play these poses and report their end, in seconds.
    static double ActionRunningTime(std::span<const VisualActionData> poses);

private:
    enum class TipSound : std::uint8_t { Audio102 = 0, Audio101 = 1, Audio104 = 3 };
    enum class Feedback { Silent, Told };

    static void SetUpNavBar();
    void EditValue(VisualViewBase& view, Value value) override;
    ValueRange AllJointRange(RobotJointType joint) const override;
    void AudioBtnEvent();
    void OpenGameDonePlane();
    Routine TeachingTipCheck();

    /// A block is held, or a refused one is being taken away.
    bool OnCreating() const { return m_canvas->Held() || m_removal.IsRunning(); }
    void OnCreatOneBlock(VisualViewBase& view);
    Routine DeleteErrorCreatBlock(QPointer<VisualViewBase> view);
    void SetCreatPlaneView();

    // The settlement and the run are in BlockGameRun.cpp.

    /// Marks the first wrong block, or locks what is right and opens the next step. True if nothing is missing.
    bool SettleCurrentGameAndSetTipView(Feedback feedback);
    static void Tell(TipSound verdict);
    void PlayBtnEvent();
    Routine RunEditorBlocks();
    /// The time that the play may take; none if it hasn't begun.
    Task<std::optional<double>> CheckAndSend();
    Routine CheckActionRunningDone(double duration);
    void OnPlayDone() override;
    void Instance_OnDanceActionPlayDone();
    void OnConnectionChanged(bool isConnected);

    MissionModel _missionModel;
    BuildOrder CurrentGameCreatList;
    std::vector<VisualActionData> GameNormalData;
    CreatBlockCount m_quotas;
    /// By the app's clock, which a change of the device's time doesn't move.
    double startTime = 0;
    double endTime = 0;
    /// The last settlement found the whole answer matched.
    bool RunningIsDone = false;

    TipFingers* m_fingers = new TipFingers(GetWorkspace(), this);
    RoutineHandle m_removal;
    RoutineHandle m_run;
    RoutineHandle CheckRunningRoutine;
};

} // namespace vorn
