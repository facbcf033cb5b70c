#pragma once

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QTimer>

namespace vorn {

/// A scan that runs until it is stopped: when the system ends or refuses it, it is started again.
class QtBleScanner : public QObject {
    Q_OBJECT

public:
    explicit QtBleScanner(QObject* parent);
    ~QtBleScanner() override;

    void Start();
    void Stop();

signals:
    void Heard(const QBluetoothDeviceInfo& device);
    /// The same fault is reported once per scan.
    void Failed(const QString& text);

private:
    void EnsureRunning();

    QBluetoothDeviceDiscoveryAgent m_agent;
    QTimer m_watchdog;
    QString m_lastError;
};

} // namespace vorn
