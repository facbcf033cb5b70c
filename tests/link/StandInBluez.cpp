/*
 * Serves a small BlueZ object tree over D-Bus and passes link and data calls on to the simulated
 * robot. Bus calls arrive in handleMessage on m_thread, which answers property reads and discovery
 * from m_objects by itself. Anything else is queued to the main thread, where AnswerForRobot
 * touches the robot and replies. Change is the one way to alter a property after construction: it
 * stores the value and signals it under m_mutex. UsePrivateBus must run before an object is
 * constructed, because the constructor connects to the address it puts in the environment.
 */
#include "link/StandInBluez.h"

#include "link/IBluetooth.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/prctl.h>

namespace vorn {
namespace {

using Interfaces = QMap<QString, QVariantMap>;
using ManagedObjects = QMap<QDBusObjectPath, Interfaces>;

// BlueZ expresses ownership through the path, so a service lies below its device and a
// characteristic below its service. The constants build on one another and must keep this order.
const QString Adapter = "/org/bluez/hci0";
const QString Device = Adapter + "/dev_robot";
const QString Service = Device + "/service0010";
const QString Characteristic = Service + "/char0011";
const QString Descriptor = Characteristic + "/desc0013";

} // namespace

void StandInBluez::UsePrivateBus()
{
    // The static initializer runs once, so later calls reuse the same daemon. The process object
    // is never deleted.
    static const QProcess* const daemon = [] {
        auto* process = new QProcess;
        // Runs in the child before the daemon starts and has the kernel end it with its parent,
        // since no destructor will.
        process->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        // With --nofork the daemon remains the direct child that QProcess and the death signal
        // watch.
        process->start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        // Blocks until the address is printed; reading earlier would put an empty address in the
        // environment.
        process->waitForReadyRead();
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", process->readLine().trimmed());
        // Qt takes this as the BlueZ version and so chooses its D-Bus backend for Low Energy.
        qputenv("BLUETOOTH_FORCE_DBUS_LE_VERSION", "5.66");
        return process;
    }();
    ASSERT_EQ(daemon->state(), QProcess::Running);
}

StandInBluez::StandInBluez(SimRobot& robot)
    : m_robot(robot), m_bus(QDBusConnection::connectToBus(qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS"), "bluez"))
{
    // Without registration Qt cannot marshal the nested maps of the GetManagedObjects reply.
    qDBusRegisterMetaType<Interfaces>();
    qDBusRegisterMetaType<ManagedObjects>();
    m_objects[Adapter] = {"org.bluez.Adapter1",
                          {{"Address", "02:00:00:00:00:01"}, {"Powered", true}, {"Discovering", false}}};
    m_objects[Device] = {"org.bluez.Device1",
                         {{"Address", SimRobot::Address},
                          {"Alias", SimRobot::Name},
                          {"Adapter", QVariant::fromValue(QDBusObjectPath(Adapter))},
                          {"Connected", false},
                          {"ServicesResolved", false}}};
    m_objects[Service] = {"org.bluez.GattService1", {{"UUID", QString(RobotService)}, {"Primary", true}}};
    m_objects[Characteristic] = {"org.bluez.GattCharacteristic1",
                                 {{"UUID", QString(RobotCharacteristic)}, {"Flags", QStringList{"write", "notify"}}}};
    // The standard descriptor through which a client turns notifications on.
    m_objects[Descriptor] = {"org.bluez.GattDescriptor1", {{"UUID", "00002902-0000-1000-8000-00805f9b34fb"}}};

    m_notifications = robot.Notification.Subscribe([this](const Bytes& chunk) {
        if (m_isNotifying)
            Change(Characteristic, "Value", ToByteArray(chunk));
    });
    m_drops = robot.LinkDropped.Subscribe([this] { SetLinked(false); });

    // SubPath sends calls for the whole tree below the root to this one object.
    EXPECT_TRUE(m_bus.registerVirtualObject("/", this, QDBusConnection::SubPath));
    // m_mainThread has no parent, so it stays behind on the constructing thread and can carry
    // calls back to it.
    moveToThread(&m_thread);
    m_thread.start();
    // The name is claimed last, so a client that sees the service finds the full tree and a
    // running thread.
    EXPECT_TRUE(m_bus.registerService("org.bluez"));
}

StandInBluez::~StandInBluez()
{
    m_bus.unregisterService("org.bluez");
    m_bus.unregisterObject("/", QDBusConnection::UnregisterTree);
    // A QObject can be moved away only from the thread it lives on, so the move runs there.
    // Blocking makes sure it is done before that thread is told to quit.
    QMetaObject::invokeMethod(
        this, [this] { moveToThread(qApp->thread()); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    // Qt keeps named connections, and the next instance would otherwise be handed this old one.
    QDBusConnection::disconnectFromBus(m_bus.name());
}

bool StandInBluez::IsDiscovering() const
{
    const std::lock_guard lock(m_mutex);
    return m_objects[Adapter].second.value("Discovering").toBool();
}

bool StandInBluez::handleMessage(const QDBusMessage& call, const QDBusConnection&)
{
    const QString method = call.member();
    if (method == "GetManagedObjects") {
        const std::lock_guard lock(m_mutex);
        ManagedObjects objects;
        // Wraps the single interface of a path in a map, the shape that GetManagedObjects
        // requires.
        for (const auto& [path, object] : m_objects.asKeyValueRange())
            objects[QDBusObjectPath(path)] = {object};
        m_bus.send(call.createReply(QVariant::fromValue(objects)));
    } else if (method == "Get") {
        const std::lock_guard lock(m_mutex);
        // An unknown path or property yields an invalid value, which becomes an error reply.
        // Argument 0, the interface, is not looked at.
        const QVariant value = m_objects.value(call.path()).second.value(call.arguments().at(1).toString());
        m_bus.send(value.isValid() ? call.createReply(QVariant::fromValue(QDBusVariant(value)))
                                   : call.createErrorReply(QDBusError::InvalidArgs, "No such property"));
    } else if (call.path() == Adapter) {
        if (method != "SetDiscoveryFilter")
            Change(Adapter, "Discovering", method == "StartDiscovery");
        m_bus.send(call.createReply());
    } else {
        // The robot belongs to the main thread, so the call is copied and queued, and its reply is
        // sent later.
        QMetaObject::invokeMethod(&m_mainThread, [this, call] { AnswerForRobot(call); });
    }
    // Tells Qt that the call is taken care of, even when the reply is still to come.
    return true;
}

void StandInBluez::AnswerForRobot(const QDBusMessage& call)
{
    const QString method = call.member();
    if (method == "Connect" && m_robot.OpenLink()) {
        SetLinked(true);
    } else if (method == "Disconnect") {
        m_robot.CloseLink();
        SetLinked(false);
    } else if (method == "StartNotify" && m_robot.IsLinked()) {
        m_isNotifying = true;
    } else if (method == "WriteValue" && m_robot.IsLinked()) {
        m_robot.Write(ToBytes(call.arguments().at(0).toByteArray()));
    } else {
        // A Connect that the robot refuses ends up here too, as do notify and write calls without
        // a link.
        m_bus.send(call.createErrorReply("org.bluez.Error.Failed", method));
        return;
    }
    m_bus.send(call.createReply());
}

void StandInBluez::SetLinked(bool isLinked)
{
    // A new link starts without notifications until the client asks for them again.
    m_isNotifying = false;
    Change(Device, "Connected", isLinked);
    Change(Device, "ServicesResolved", isLinked);
}

void StandInBluez::Change(const QString& path, const QString& name, const QVariant& value)
{
    // Both threads come through here. Holding the lock while sending keeps the signals in the
    // order of the stored values. The mutex is not recursive, so callers must not hold it.
    const std::lock_guard lock(m_mutex);
    auto& [interface, properties] = m_objects[path];
    properties[name] = value;
    m_bus.send(QDBusMessage::createSignal(path, "org.freedesktop.DBus.Properties", "PropertiesChanged")
               << interface << QVariantMap{{name, value}} << QStringList());
}

} // namespace vorn
