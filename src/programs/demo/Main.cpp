/*
 * Starts the full set of features on a simulated world, with the service addresses pointing at the
 * world's own service.
 */
#include "programs/Features.h"
#include "programs/Launch.h"
#include "sim/SimWorld.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    using namespace vorn;
    const QGuiApplication application(argc, argv);
    const QString dataDirectory = NameApplication("Vorn Demo");
    FrameLoop loop;
    SimWorld world;
    App app(loop, world.MakePlatform(dataDirectory), ConfigForService(world.service.BaseUrl()), RegisterFeatures);
    return RunInWindow(app);
}
