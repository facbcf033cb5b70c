// The least that a Qt Quick program can be: the yardstick for the app's start and memory.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 1280; height: 720; visible: true; Text { text: 'Bare' } }");
    return QGuiApplication::exec();
}
