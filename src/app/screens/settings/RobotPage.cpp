/*
 * Mirrors the state of the robot link into the properties that the page shows. Start takes over
 * what the link already knows and then listens to its events, which end in ShowConnection or
 * ChangeDevDetailInfo. The volume runs both ways: reports come in through ShowRobotVolume, the
 * user's choice goes out through CommitVolume, and m_robotVolume keeps the last value from either
 * side.
 */
#include "app/screens/settings/RobotPage.h"

#include "app/GameManager.h"
#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"
#include "link/BLEController.h"

namespace vorn {

void RobotPage::ShowConnection(bool connected)
{
    SetConnected(connected);
    if (connected) {
        SetBleName(BLEController::Instance().DevName());
    } else {
        // The name stays as it was. Both fields are filled again by ChangeDevDetailInfo, not by
        // connecting alone.
        SetSerialNumber({});
        SetVersion({});
    }
}

void RobotPage::ShowRobotVolume()
{
    if (const auto& status = BLEController::Instance().GetDeviceInfoModel()) {
        m_robotVolume = status->volume;
        // Not under the user's finger: the release sends what the slider shows.
        if (!m_isVolumeHeld)
            SetVolume(m_robotVolume);
    }
}

void RobotPage::Connect()
{
    GameManager::PlayClickAudio();
    TipManager::Instance().NavBar().InitNavBarEvent(NavBarPanel::Look::Masked);
    UIManager::Instance().ShowOverPanel(UIPanel::BlueConnectPanel);
}

void RobotPage::Disconnect()
{
    GameManager::PlayClickAudio();
    if (BLEController::Instance().IsConnected())
        BLEController::Instance().DisConnect();
    ShowConnection(false);
}

void RobotPage::ShutDown()
{
    GameManager::PlayClickAudio();
    SetConnected(false);
}

void RobotPage::CommitVolume()
{
    // Cleared before the early return, so that reports can move the slider again even if nothing
    // is sent.
    m_isVolumeHeld = false;
    if (Volume() == m_robotVolume)
        return;
    m_robotVolume = Volume();
    BLEController& link = BLEController::Instance();
    link.Send(CommandType::VoiceControl, {static_cast<std::uint8_t>(m_robotVolume)});
    // ShowRobotVolume reads this stored status, so with the old value in it the next call would
    // pull the slider back.
    if (auto& status = link.GetDeviceInfoModel())
        status->volume = m_robotVolume;
}

void RobotPage::Start()
{
    BLEController& link = BLEController::Instance();
    if (const auto& details = link.GetDeviceDetailInfo(); details && link.IsConnected())
        ChangeDevDetailInfo(*details);
    Listen(link.DeviceDetailInfoChangeEvent, &RobotPage::ChangeDevDetailInfo);
    Listen(link.DisConnectEvent, [this] { ShowConnection(false); });
    Listen(link.ConnectedDevChangeEvent,
           [this](const QString&, const QString&, bool connected) { ShowConnection(connected); });
}

void RobotPage::ChangeDevDetailInfo(const DeviceDetailInfoModel& details)
{
    SetSerialNumber(details.sn);
    SetVersion(details.version);
    ShowRobotVolume();
}

} // namespace vorn
