/*
 * Keeps a Bluetooth Low Energy search going by having a repeating timer look every two seconds
 * whether the agent still runs, and passes new and updated devices on through one signal.
 */
#include "platform/desktop/QtBleScanner.h"

namespace vorn {
namespace {

constexpr std::chrono::seconds RetryInterval{2};

} // namespace

QtBleScanner::QtBleScanner(QObject* parent) : QObject(parent)
{
    m_agent.setLowEnergyDiscoveryTimeout(0);
    connect(&m_agent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this, &QtBleScanner::Heard);
    connect(&m_agent, &QBluetoothDeviceDiscoveryAgent::deviceUpdated, this, &QtBleScanner::Heard);
    connect(&m_agent, &QBluetoothDeviceDiscoveryAgent::errorOccurred, this, [this] {
        // The exchange stores the new text and yields the old one, so for errors A, A, B the
        // signal goes out twice.
        if (std::exchange(m_lastError, m_agent.errorString()) != m_agent.errorString())
            emit Failed(m_lastError);
    });
    m_watchdog.callOnTimeout(this, &QtBleScanner::EnsureRunning);
}

QtBleScanner::~QtBleScanner()
{
    Stop();
}

void QtBleScanner::Start()
{
    m_lastError.clear();
    m_watchdog.start(RetryInterval);
    EnsureRunning();
}

void QtBleScanner::Stop()
{
    m_watchdog.stop();
    m_agent.stop();
}

void QtBleScanner::EnsureRunning()
{
    if (!m_agent.isActive())
        m_agent.start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
}

} // namespace vorn
