/*
 * Runs the app on the simulated world with the screens and a test menu registered in place of the
 * product's full set of features.
 */
#include "app/screens/Screens.h"
#include "devtests/TestMenu.h"
#include "programs/Launch.h"
#include "sim/SimWorld.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    using namespace vorn;
    const QGuiApplication application(argc, argv);
    const QString dataDirectory = NameApplication("Vorn Developer Tests");
    FrameLoop loop;
    SimWorld world;
    // The configuration and the test settings must address the same service.
    const QString host = world.service.BaseUrl();
    App app(loop, world.MakePlatform(dataDirectory), ConfigForService(host), [&] {
        RegisterScreens();
        TestMenu::Register(TestSettings::AllAt(host));
    });
    return RunInWindow(app);
}
