#pragma once

#include "app/ui/BasePanel.h"
#include "manual/missions/MissionPoses.h"
#include "manual/model/Vorn_MoveModel_Script.h"

namespace vorn {

/// Shows a mission's instructions, and its poses on the 3D robot, before its game is started.
class MissionDetialPanel : public vorn::BasePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel manager")
    Q_PROPERTY(vorn::Vorn_MoveModel_Script* model READ Model CONSTANT)
    VORN_PROPERTY(QString, title, Title, {})
    VORN_PROPERTY(QString, desc, Desc, {})
    VORN_PROPERTY(QString, number, Number, {})
    /// The pose counter, as rich text.
    VORN_PROPERTY(QString, progressTag, ProgressTag, {})
    VORN_PROPERTY(bool, looping, Looping, false)
    /// Whether stepping leads to another pose.
    VORN_PROPERTY(bool, canStep, CanStep, false)

public:
    using BasePanel::BasePanel;

    // False if the mission's data can't be read.
    [[nodiscard]] bool SetManualMissionData(const MissionModel& mission);
    [[nodiscard]] bool SetBlockMissionData(const MissionModel& mission);

    void OnEnter() override;
    void OnExit() override;
    Q_INVOKABLE void BtnClick(const QString& name);

private:
    static Vorn_MoveModel_Script* Model() { return &Vorn_MoveModel_Script::Instance(); }
    bool Load(const MissionModel& mission, MissionPoses::Poses poses);
    int PoseCount() const { return static_cast<int>(_showModelDatas.size()); }
    void SetCurrentIndex(int index);
    void ShowModle(int index);
    void StartLoop();
    Routine RobotAnimLoopPlay();
    void OpenGame();

    MissionModel _missionModel;
    MissionPoses::Poses _showModelDatas;
    int _currentIndex = 0;
    RoutineHandle RobotAnimRoutine;
    /// Apart from the loop, so that a move which has begun runs to its end.
    RoutineHandle m_move;
};

} // namespace vorn
