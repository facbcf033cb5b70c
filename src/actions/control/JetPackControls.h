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
    Q_PROPERTY(vorn::On_Off_Btn* wings MEMBER WingsToggle CONSTANT)
    Q_PROPERTY(vorn::On_Off_Btn* wingsLight MEMBER WingsLightToggle CONSTANT)
    Q_PROPERTY(vorn::On_Off_Btn* gas MEMBER GasToggle CONSTANT)
    Q_PROPERTY(vorn::Radio_Btns* lightColors MEMBER m_lightColors_radio_btns CONSTANT)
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

    On_Off_Btn* WingsToggle = new On_Off_Btn(this);
    On_Off_Btn* WingsLightToggle = new On_Off_Btn(this);
    On_Off_Btn* GasToggle = new On_Off_Btn(this);
    Radio_Btns* m_lightColors_radio_btns = new Radio_Btns(this);
    int timer = 0;
    RoutineHandle m_gasCountdown;
    RoutineHandle m_waterTipsEnd;
    /// Not the screen's own: the trail must go off even if the screen has been left.
    RoutineOwner m_routines;
};

} // namespace vorn
