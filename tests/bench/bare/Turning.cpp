// The least that a window with a turning 3D model can be: the yardstick for the robot's screens at rest.

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QTimer>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(QStringLiteral(R"(
import QtQuick
import QtQuick3D

Window {
    id: root

    property real turn: 0

    width: 1920
    height: 1080
    visible: true

    Image { anchors.fill: parent; source: "file://%1"; fillMode: Image.PreserveAspectCrop }
    View3D {
        anchors.fill: parent
        environment: SceneEnvironment { backgroundMode: SceneEnvironment.Transparent }

        PerspectiveCamera { z: 600 }
        DirectionalLight { eulerRotation.x: -30 }
        Node {
            eulerRotation.y: root.turn

            Model { source: "#Sphere"; y: 120; materials: PrincipledMaterial { baseColor: "#D8DEE8" } }
            Model { source: "#Cylinder"; scale: Qt.vector3d(1, 1.4, 0.7); materials: PrincipledMaterial { baseColor: "#5BFFEE" } }
            Model { source: "#Cube"; x: -80; scale: Qt.vector3d(0.3, 1.2, 0.3); materials: PrincipledMaterial { baseColor: "#D8DEE8" } }
            Model { source: "#Cube"; x: 80; scale: Qt.vector3d(0.3, 1.2, 0.3); materials: PrincipledMaterial { baseColor: "#D8DEE8" } }
        }
    }
}
)")
                        .arg(HOME_PICTURE)
                        .toUtf8());
    // Paced like the app's frame loop, and like the app drawn only when the scene has changed. An animation would have
    // the render loop draw without pause.
    QElapsedTimer clock;
    clock.start();
    QTimer frames;
    frames.callOnTimeout([&] { engine.rootObjects().first()->setProperty("turn", clock.elapsed() % 8000 * 0.045); });
    frames.start(16);
    return QGuiApplication::exec();
}
