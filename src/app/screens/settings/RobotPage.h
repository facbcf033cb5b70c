#pragma once

#include "engine/Behaviour.h"
#include "engine/Property.h"
#include "link/RobotInfo.h"

#include <QtQml/qqmlregistration.h>

namespace vorn {

/// The settings screen's page about the robot: its connection, its details and its volume.
class RobotPage : public vorn::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the settings screen")
    VORN_PROPERTY(bool, connected, Connected, false)
    VORN_PROPERTY(QString, bleName, BleName, {})
    VORN_PROPERTY(QString, serialNumber, SerialNumber, {})
    VORN_PROPERTY(QString, version, Version, {})
    VORN_PROPERTY(int, volume, Volume, 0)

public:
    using Behaviour::Behaviour;

    void ShowConnection(bool connected);
    void ShowRobotVolume();

    Q_INVOKABLE void Connect();
    Q_INVOKABLE void Disconnect();
    /// Only changes the page's look: the robot has no command for it.
    Q_INVOKABLE void ShutDown();
    Q_INVOKABLE void VolumeSliderChangeEvent(qreal value) { SetVolume(static_cast<int>(value)); }
    /// The slider was pressed. Until it is let go, what the robot reports doesn't move it.
    Q_INVOKABLE void HoldVolume() { m_isVolumeHeld = true; }
    /// The slider was let go.
    Q_INVOKABLE void CommitVolume();

protected:
    void Start() override;
    /// A page that is left holds nothing, even if its slider never heard of the release.
    void OnDisable() override { m_isVolumeHeld = false; }

private:
    void ChangeDevDetailInfo(const DeviceDetailInfoModel& details);

    int m_robotVolume = 0;
    bool m_isVolumeHeld = false;
};

} // namespace vorn
