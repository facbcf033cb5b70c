/*
 * Lists the identifiers under which UIManager registers, makes and stacks the screens.
 */
#pragma once

#include <QObject>

namespace vorn {
namespace panels {
// `Q_ENUM_NS` needs a namespace with a meta-object, so the enum has one to itself and the using
// declaration below brings it into `vorn`.
Q_NAMESPACE

/// Each member has a class and a template of its name.
enum class UIPanel {
    MainPanel = 0,
    BlueConnectPanel = 1,
    ActionsPanel = 2,
    ActionsRecordVideoPanel = 3,
    DownActionsPanel = 4,
    ControlPanel = 5,
    ChooseGamePanel = 6,
    SettingPanel = 7,
    ChooseMissionPanel = 8,
    MissionDetialPanel = 9,
    CompleteActionPanel = 10,
    ManualPanel = 11,
    BlockPanel = 12,
    ManualGamePanel = 13,
    BlockGamePanel = 14,
    CustomProgramPanel = 15,
    RecordVideoPanel = 16,
    TipPanel = 17,
    SignUpPanel = 18,
    LoginPanel = 19,
    WifiConfigurationPanel = 20,
    SelectYourRobotPanel = 21,
    ConnectToWifiPanel = 22,
    LoginAndSignUpPanel = 23,
    LoadingPanel = 24,
    PlayVideoPanel = 25,
    RenamePanel = 26,
    JointLockPanel = 27,
    PlayAudioPanel = 28,
    ProgrameActionPanel = 29,
    SelectActionStatePanel = 30,
};
// Makes the member names available at run time. UIManager finds identifiers by class name, so a
// class and its member must be renamed together.
Q_ENUM_NS(UIPanel)

} // namespace panels

using panels::UIPanel;

} // namespace vorn
