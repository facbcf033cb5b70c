#pragma once

#include "app/screens/BluetoothItem.h"
#include "app/ui/BasePanel.h"
#include "app/ui/ObjectList.h"

namespace vorn {

/// Finds the robots nearby and connects to the one that the user taps. Always shown over another screen.
class BlueConnectPanel : public vorn::BasePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel manager")

public:
    enum Page { Searching = 1, SearchingAgain, RobotList, NotFound, Help, SkipTip };
    Q_ENUM(Page)

private:
    Q_PROPERTY(vorn::ObjectList* robots MEMBER _scanDeviceDic CONSTANT)
    VORN_PROPERTY(Page, page, ShownPage, Searching)
    /// An attempt is under way, and the screen is locked.
    VORN_PROPERTY_IN(bool, isConnecting, IsConnecting, isConnecting, false)
    VORN_PROPERTY(bool, connected, Connected, false)
    VORN_PROPERTY(bool, canFlush, CanFlush, true)

public:
    using BasePanel::BasePanel;

    void OnEnter() override;
    void OnExit() override;
    void SetPanelState(Page page);

    Q_INVOKABLE void BtnClick(const QString& name);

protected:
    void Start() override;

private:
    void ScanDeviceInfo(const QString& address, const QString& name);
    void ConnectedDevChange(const QString& devAddress, const QString& devName, bool isConnect);
    void DisConnectCallBack();
    void SetRowsIdle();
    void SetLocked(bool locked);
    BluetoothItem* FindRow(const QString& address) const;

    void Flush();
    void Refresh();
    void Restart();
    void BeginSearch();
    Routine AwaitBlueInit();
    Routine CheckScanBT();

    ObjectList* _scanDeviceDic = new ObjectList(this);
    /// What the skip tip returns to.
    Page curPageType = Searching;
    std::optional<double> refreshOldTime;
    RoutineHandle checkBle;
};

} // namespace vorn
