#pragma once

#include "app/ui/View.h"

namespace vorn {

/// What a screen wants of the top bar. The camera and help buttons show if they are given something to do.
struct NavBarSetup {
    /// A text key or a ready text.
    QString title;
    std::function<void()> camera;
    std::function<void()> help;
    /// Without one, back closes the top panel.
    std::function<void()> back;
    bool showBack = true;
    bool showSetting = false;
    bool showBattery = true;
    bool showMusic = false;
};

/// The app's one top bar. Each screen sets it up or hides it.
class NavBarPanel : public vorn::View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the overlay manager")
    VORN_PROPERTY(bool, shown, Shown, false)
    VORN_PROPERTY(bool, masked, Masked, false)
    /// The app is waiting, and only the back button works.
    VORN_PROPERTY(bool, blocked, Blocked, false)
    VORN_PROPERTY(QString, title, Title, {})
    VORN_PROPERTY(bool, hasBack, HasBack, false)
    VORN_PROPERTY(bool, hasCamera, HasCamera, false)
    VORN_PROPERTY(bool, hasHelp, HasHelp, false)
    VORN_PROPERTY(bool, hasSetting, HasSetting, false)
    VORN_PROPERTY(bool, hasMusic, HasMusic, false)
    VORN_PROPERTY(bool, hasBattery, HasBattery, false)
    VORN_PROPERTY(bool, hasState, HasState, false)
    VORN_PROPERTY(int, batteryBars, BatteryBars, 3)
    VORN_PROPERTY(QString, stateText, StateText, {})
    /// As last reported: 0 on the flight stand, 1 on the ground.
    VORN_PROPERTY_IN(int, robotGroundState, RobotGroundState, robotGroundState, 1)

public:
    enum class Look { Hidden, Shown, Masked };

    using View::View;

    /// 1 to 3, for a level in per cent.
    static int BarsFor(int battery);

    /// Shows or hides the bar as it is.
    void InitNavBarEvent(Look look);
    void InitNavBarEvent(NavBarSetup setup);
    void OnStateChange(int state);
    void FlushStateText();

    Q_INVOKABLE void BtnClick(const QString& name);

    std::function<void()> SettingBtnEvent;
    std::function<void()> PowerBtnEvent;

protected:
    void Start() override;

private:
    void OnConnectStateChange(bool connected);
    Routine RequestState();

    NavBarSetup m_setup{.showBattery = false};
};

} // namespace vorn
