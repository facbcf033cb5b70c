/*
 * Starts the product on the real desktop platform, with the loaded configuration left unchanged
 * and the full set of features registered.
 */
#include "platform/desktop/DesktopPlatform.h"
#include "programs/Features.h"
#include "programs/Launch.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    using namespace vorn;
    const QGuiApplication application(argc, argv);
    const QString dataDirectory = NameApplication("Vorn");
    FrameLoop loop;
    App app(loop, MakeDesktopPlatform(dataDirectory), AppConfig::Load(), RegisterFeatures);
    return RunInWindow(app);
}
