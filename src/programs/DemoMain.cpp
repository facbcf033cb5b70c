/*
 * Runs the app against a simulated world and opens a second window beside it, which is given the
 * robot's hands.
 */
#include "app/ui/Stage.h"
#include "programs/Features.h"
#include "programs/Launch.h"
#include "programs/demo/RobotHands.h"
#include "sim/SimWorld.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

namespace vorn {
namespace {

void OpenBesideApp(QQmlApplicationEngine& engine, RobotHands& hands)
{
    const QRect app = Stage::Instance().Window().geometry();
    engine.addImportPath(":/qml");
    // The right edge of a QRect is its last pixel: for x 100 and width 400 it is 499, so the
    // window starts at 511.
    engine.setInitialProperties(
        {{"hands", QVariant::fromValue(&hands)}, {"x", app.right() + 12}, {"y", app.top()}, {"visible", true}});
    engine.load("qrc:/qml/Vorn/Demo/HandsWindow.qml");
}

} // namespace
} // namespace vorn

int main(int argc, char** argv)
{
    using namespace vorn;
    const QGuiApplication application(argc, argv);
    const QString dataDirectory = NameApplication("Vorn Demo");
    FrameLoop loop;
    // Locals are destroyed in reverse, so the app goes first, then the engine, the hands and the
    // world they refer to.
    SimWorld world;
    RobotHands hands(world.robot);
    QQmlApplicationEngine handsEngine;
    App app(loop, world.MakePlatform(dataDirectory), ConfigForService(world.service.BaseUrl()), [&] {
        RegisterFeatures();
        OpenBesideApp(handsEngine, hands);
    });
    return RunInWindow(app);
}
