/*
 * Holds the steps that the programs' main functions share: name the process, point the
 * configuration at one server, and run the window until it is hidden. The name comes first, since
 * the data directory depends on it.
 */
#include "programs/Launch.h"

#include "app/ui/Stage.h"

#include <QGuiApplication>
#include <QIcon>
#include <QStandardPaths>

namespace vorn {

QString NameApplication(const QString& name)
{
    QGuiApplication::setOrganizationName("Kestrom");
    QGuiApplication::setApplicationName(name);
    QGuiApplication::setApplicationVersion(AppConfig::AppVersion());
    QGuiApplication::setDesktopFileName("vorn");
    QGuiApplication::setWindowIcon(QIcon(":/assets/icons/vorn.svg"));
    // Qt builds this path from the organization and application names, so both have to be set by
    // now.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

AppConfig ConfigForService(const QString& baseUrl)
{
    AppConfig config = AppConfig::Load();
    for (RegionConfig* region : {&config.ChineseService, &config.EnglishService})
        region->ReleaseServer = region->TestServer = baseUrl;
    config.WeChat.TokenServer = config.WeChat.ApiServer = baseUrl;
    return config;
}

int RunInWindow(App& app)
{
    const Subscription qtMessages = Log::CaptureQtMessages();
    QQuickWindow& window = app.OpenWindow().Window();
    // Not only when the last window closes: the demo has a second one.
    QObject::connect(&window, &QWindow::visibleChanged, qApp, [](bool visible) {
        // The signal also comes with true when the window is shown below, which must not end the
        // loop.
        if (!visible)
            QCoreApplication::exit();
    });
    window.show();
    FrameLoop::Instance().RunInRealTime();
    return QGuiApplication::exec();
}

} // namespace vorn
