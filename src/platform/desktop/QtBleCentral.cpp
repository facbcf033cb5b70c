/*
 * Passes Bluetooth calls on to one scanner and to one link for each address. All of its state sits
 * in a stack object that owns the scanner and the links, so replacing that object ends everything
 * at once. Devices heard in a scan are remembered for a later `Connect`. Errors from the scanner,
 * the links and calls to an unconnected address go to the one handler given to `Initialize`,
 * always queued.
 */
#include "platform/desktop/QtBleCentral.h"

#include "platform/desktop/Later.h"
#include "platform/desktop/QtBleLink.h"
#include "platform/desktop/QtBleScanner.h"

#include <QPointer>

namespace vorn {

/// All that `Deinitialize` ends. The callbacks are queued on it, so they end with it and may themselves destroy it.
struct QtBleCentral::Stack : QObject {
    std::function<void(const QString&)> onError;
    ScanCallback onDevice;
    QtBleScanner* scanner = nullptr;
    QHash<QString, QBluetoothDeviceInfo> devices;
    // A link deletes itself once it has closed, and its entry then reads as null.
    QHash<QString, QPointer<QtBleLink>> links;
};

QtBleCentral::QtBleCentral() : m_stack(std::make_unique<Stack>()) {}

QtBleCentral::~QtBleCentral() = default;

void QtBleCentral::Initialize(std::function<void()> onReady, std::function<void(const QString&)> onError)
{
    m_stack->onError = std::move(onError);
    Later(*m_stack, std::move(onReady));
}

void QtBleCentral::StartScan(ScanCallback onDevice)
{
    Stack* stack = m_stack.get();
    stack->onDevice = std::move(onDevice);
    if (!stack->scanner) {
        stack->scanner = new QtBleScanner(stack);
        QObject::connect(stack->scanner, &QtBleScanner::Failed, [this](const QString& text) { ReportError(text); });
        QObject::connect(stack->scanner, &QtBleScanner::Heard, [stack](const QBluetoothDeviceInfo& device) {
            stack->devices[device.address().toString()] = device;
            Later(*stack, [stack, device] {
                // Works on a copy, as the callback may call `StopScan` or `Deinitialize` and so
                // destroy the original while it runs. After `StopScan`, reports still in the queue
                // find nothing to call.
                if (const ScanCallback report = stack->onDevice)
                    report(device.address().toString(), device.name());
            });
        });
    }
    stack->scanner->Start();
}

void QtBleCentral::StopScan()
{
    m_stack->onDevice = nullptr;
    if (m_stack->scanner)
        m_stack->scanner->Stop();
}

void QtBleCentral::Connect(const QString& address, ConnectCallbacks callbacks)
{
    // An address has one link at most, so an earlier one is closed first.
    Disconnect(address);
    // An address that no scan has heard gets a bare description, so connecting can be tried
    // without a scan.
    const QBluetoothDeviceInfo unheard(QBluetoothAddress(address), {}, 0);
    auto* link = new QtBleLink(m_stack->devices.value(address, unheard), std::move(callbacks), m_stack.get());
    QObject::connect(link, &QtBleLink::Failed, [this](const QString& text) { ReportError(text); });
    m_stack->links[address] = link;
    link->Open();
}

void QtBleCentral::RequestMtu(const QString& address, int mtu, std::function<void(int granted)> onReply)
{
    if (QtBleLink* link = LinkTo(address))
        link->RequestMtu(mtu, std::move(onReply));
}

void QtBleCentral::Subscribe(const Endpoint& endpoint, std::function<void()> onSubscribed,
                             std::function<void(const Bytes&)> onData)
{
    if (QtBleLink* link = LinkTo(endpoint.address))
        link->Subscribe(endpoint, std::move(onSubscribed), std::move(onData));
}

void QtBleCentral::Write(const Endpoint& endpoint, const Bytes& data)
{
    if (QtBleLink* link = LinkTo(endpoint.address))
        link->Write(endpoint, data);
}

void QtBleCentral::Disconnect(const QString& address)
{
    // The entry goes at once, though the link may live on until its controller has disconnected.
    // Calls to this address count as unconnected from here on.
    if (QtBleLink* link = m_stack->links.take(address))
        link->Close();
}

void QtBleCentral::Deinitialize()
{
    // The scanner, the links and the queued callbacks go with the old stack. The error handler
    // goes too, so errors are dropped until `Initialize` is called again.
    m_stack = std::make_unique<Stack>();
}

QtBleLink* QtBleCentral::LinkTo(const QString& address)
{
    QtBleLink* link = m_stack->links.value(address);
    if (link && link->IsOpen())
        return link;
    ReportError("Not connected to " + address);
    return nullptr;
}

void QtBleCentral::ReportError(const QString& text)
{
    // The handler is copied into the call, as it may destroy the stack that holds the original.
    if (m_stack->onError)
        Later(*m_stack, [onError = m_stack->onError, text] { onError(text); });
}

} // namespace vorn
