#pragma once

#include "app/ui/On_Off_Btn.h"
#include "app/ui/Radio_Btns.h"
#include "engine/RoutineOwner.h"

namespace vorn {

/// Remote control's switches for the wings, the lights and the vapour trail.
class JetPackControls : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by remote control")
    Q_PROPERTY(vorn::On_Off_Btn* wings MEMBER m_wingsToggle CONSTANT)
    Q_PROPERTY(vorn::On_Off_Btn* wingsLight MEMBER m_wingsLightToggle CONSTANT)
    Q_PROPERTY(vorn::On_Off_Btn* gas MEMBER m_gasToggle CONSTANT)
    Q_PROPERTY(vorn::Radio_Btns* lightColors MEMBER m_lightColors CONSTANT)
    VORN_PROPERTY(bool, showsWaterTips, ShowsWaterTips, false)

public:
    explicit JetPackControls(QObject* parent);

    /// Shows the state in which the robot enters remote control. Sends nothing.
    void ShowDefaults();

private:
    void OnWingsToggleChanged(bool on);
    void OnWingsLightToggleChanged(bool on);
    void OnGasToggleChanged(bool on);
    void LightColorsChoose(const QString& name);
    Routine SwitchGasOffInTime();

    On_Off_Btn* m_wingsToggle = new On_Off_Btn(this);
    On_Off_Btn* m_wingsLightToggle = new On_Off_Btn(this);
    On_Off_Btn* m_gasToggle = new On_Off_Btn(this);
    Radio_Btns* m_lightColors = new Radio_Btns(this);
    int m_gasSecondsLeft = 0;
    RoutineHandle m_gasCountdown;
    RoutineHandle m_waterTipsEnd;
    /// Not the screen's own: the trail must go off even if the screen has been left.
    RoutineOwner m_routines;
};

} // namespace vorn
