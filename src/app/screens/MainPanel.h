#pragma once

#include "app/ui/BasePanel.h"
#include "app/ui/OverlayRequests.h"
#include "app/ui/UIManager.h"

namespace vorn {

/// The home screen, with the first-run guide.
class MainPanel : public vorn::BasePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel manager")
    Q_PROPERTY(vorn::UIManager* manager READ Manager CONSTANT)
    VORN_PROPERTY(bool, isNight, IsNight, false)
    VORN_PROPERTY(bool, soundOn, SoundOn, true)
    VORN_PROPERTY(bool, connected, Connected, false)
    VORN_PROPERTY(int, batteryBars, BatteryBars, 3)
    VORN_PROPERTY(bool, hasNotifications, HasNotifications, false)
    /// The page shown, or -1.
    VORN_PROPERTY(int, guidePage, GuidePage, -1)

public:
    using BasePanel::BasePanel;

    void OnEnter() override;
    /// Starts the guide, unless that has been done before.
    void OnPermissionBack();
    /// Past the last page, the guide ends.
    void SetGuideState(int guideState);

    Q_INVOKABLE void BtnClick(const QString& name);

protected:
    void Start() override;

private:
    static UIManager* Manager() { return &UIManager::Instance(); }

    void VolumBtnEvent(bool isPlay);
    void OpenCommunity();
    Routine FetchNotifications();

    std::vector<NotificationModel> _notificationList;
};

} // namespace vorn
