#include "platform/desktop/DesktopSystem.h"

#include "engine/Log.h"
#include "platform/desktop/FilePicker.h"
#include "platform/desktop/Later.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeDatabase>
#include <QRegularExpression>

namespace vorn {
namespace {

// A desktop behaves like a recent phone: Bluetooth needs no location service.
constexpr int RecentOsLevel = 33;

/// The file name patterns of the pictures that we can read and that a filter such as "image/*" admits.
QStringList PicturePatterns(const QString& mimeFilter)
{
    const auto admitted = QRegularExpression::fromWildcard(mimeFilter);
    QStringList patterns;
    for (const QByteArray& type : QImageReader::supportedMimeTypes()) {
        if (admitted.match(type).hasMatch())
            patterns += QMimeDatabase().mimeTypeForName(type).globPatterns();
    }
    return patterns;
}

} // namespace

DesktopSystem::DesktopSystem(const QString& dataDirectory)
    : m_dataDirectory(QDir::cleanPath(dataDirectory)),
      m_hasFocus(QGuiApplication::applicationState() == Qt::ApplicationActive)
{
    if (!QDir().mkpath(m_dataDirectory))
        Log::Error("Can't create the data directory " + m_dataDirectory);
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &m_context,
                     [this](Qt::ApplicationState state) { OnStateChanged(state); });
}

DesktopSystem::~DesktopSystem() = default;

QLocale DesktopSystem::Language() const
{
    // The language of the interface may differ from that of numbers and dates.
    return QLocale(QLocale::system().uiLanguages().value(0));
}

int DesktopSystem::OsLevel() const
{
    return RecentOsLevel;
}

void DesktopSystem::KeepScreenAwake()
{
    // The desktop lifts this by itself when the process leaves the bus.
    auto inhibit = QDBusMessage::createMethodCall("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                                                  "org.freedesktop.ScreenSaver", "Inhibit");
    inhibit << QGuiApplication::applicationName() << QString("Controlling a robot");
    QDBusConnection::sessionBus().send(inhibit);
}

Subscription DesktopSystem::RequestPermissions(const QStringList& permissions, PermissionCallback onResult)
{
    const auto isWanted = std::make_shared<bool>(true);
    for (const QString& permission : permissions) {
        Later(m_context, [=] {
            if (*isWanted)
                onResult(permission, PermissionResult::Granted);
        });
    }
    return Subscription([isWanted] { *isWanted = false; });
}

bool DesktopSystem::OpenUrl(const QString& url)
{
    // Links come from the web service, and opening a local file could start a program.
    const QUrl address(url);
    if (address.isRelative() || address.isLocalFile() || !QDesktopServices::openUrl(address)) {
        Log::Warning("Can't open the link " + url);
        return false;
    }
    return true;
}

void DesktopSystem::SetClipboardText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

void DesktopSystem::PickImage(const QString& title, const QString& mimeFilter,
                              std::function<void(const QString& path)> onPicked)
{
    if (!m_picker)
        m_picker = std::make_unique<FilePicker>();
    m_picker->Open(title, PicturePatterns(mimeFilter), std::move(onPicked));
}

void DesktopSystem::Quit()
{
    Later(m_context, &QCoreApplication::quit);
}

void DesktopSystem::OnStateChanged(Qt::ApplicationState state)
{
    const bool hasFocus = state == Qt::ApplicationActive;
    const bool isPaused = state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden;
    if (std::exchange(m_hasFocus, hasFocus) != hasFocus)
        FocusChanged.Raise(hasFocus);
    if (std::exchange(m_isPaused, isPaused) != isPaused)
        PauseChanged.Raise(isPaused);
}

} // namespace vorn
