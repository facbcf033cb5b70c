/*
 * Declares a Bluetooth stack that carries at most one link, to a robot held by reference that must
 * outlive it. Routines are split between two owners, so that ending a link cancels its own steps
 * and leaves scanning alone.
 */
#pragma once

#include "platform/BleCentral.h"
#include "sim/robot/SimRobot.h"

namespace vorn {

/// A Bluetooth stack in whose range the simulated robot stands.
class SimCentral : public BleCentral {
public:
    explicit SimCentral(SimRobot& robot);

    /// A further device that scans hear. A connection to it fails.
    void Advertise(const QString& address, const QString& name) { m_bystanders[address] = name; }
    bool IsInitialized() const { return m_isInitialized; }
    bool IsScanning() const { return m_scan.IsRunning(); }

    void Initialize(std::function<void()> onReady, std::function<void(const QString&)> onError) override;
    void SetLowLatencyScan() override {}
    void SetHighConnectionPriority() override {}
    void StartScan(ScanCallback onDevice) override;
    void StopScan() override { m_scan.Stop(); }
    void Connect(const QString& address, ConnectCallbacks callbacks) override;
    void RequestMtu(const QString& address, int mtu, std::function<void(int granted)> onReply) override;
    void Subscribe(const Endpoint& endpoint, std::function<void()> onSubscribed,
                   std::function<void(const Bytes&)> onData) override;
    void Write(const Endpoint& endpoint, const Bytes& data) override;
    void Disconnect(const QString& address) override;
    void Deinitialize() override;

private:
    Routine Scan(ScanCallback onDevice);
    Routine Establish(QString address, ConnectCallbacks callbacks);
    bool Reaches(const Endpoint& endpoint) const;
    void EndLink();

    SimRobot& m_robot;
    std::map<QString, QString> m_bystanders;
    bool m_isInitialized = false;
    bool m_isLinked = false;
    // Set as soon as connecting begins and kept after the link ends, so only m_isLinked tells
    // whether there is a link.
    QString m_address;
    // Held from Connect until the end is reported; empty when nothing is left to report.
    std::function<void()> m_onDisconnected;
    Subscription m_notifications;
    // Ends the link from this side when the robot drops it.
    Subscription m_drops;
    RoutineHandle m_scan;
    RoutineOwner m_linkSteps;
    RoutineOwner m_routines;
};

} // namespace vorn
