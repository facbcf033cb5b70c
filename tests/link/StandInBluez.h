#pragma once

#include "sim/robot/SimRobot.h"

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QThread>

#include <mutex>

namespace vorn {

/// Plays the Bluetooth daemon on a private D-Bus, with one adapter and the simulated robot in range.
/// It answers on a thread of its own, because Qt Bluetooth makes blocking calls; the robot stays on the main thread.
class StandInBluez : public QDBusVirtualObject {
public:
    /// Makes a private bus this process's system bus, for good: Qt connects to that only once.
    static void UsePrivateBus();

    explicit StandInBluez(SimRobot& robot);
    ~StandInBluez() override;

    bool IsDiscovering() const;

private:
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& call, const QDBusConnection&) override;
    void AnswerForRobot(const QDBusMessage& call);
    void SetLinked(bool isLinked);
    void Change(const QString& path, const QString& name, const QVariant& value);

    SimRobot& m_robot;
    QDBusConnection m_bus;
    mutable std::mutex m_mutex;
    /// Each path has one interface, with its properties.
    QMap<QString, std::pair<QString, QVariantMap>> m_objects;
    bool m_isNotifying = false;
    Subscription m_notifications;
    Subscription m_drops;
    QObject m_mainThread;
    QThread m_thread;
};

} // namespace vorn
