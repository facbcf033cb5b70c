// Renders the robot to transparent, trimmed PNG files: vorn-robot-stills POSES.json OUTPUT_DIRECTORY
// It needs a display with OpenGL; xvfb-run will do. See README.md for the file format.

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>

#include <memory>

namespace {

constexpr int DefaultHeight = 800;

// Gives a null image if the scene can't be created or the grab can't start. The item lives only
// for this call, so one still never shows in the next.
QImage Render(QQuickWindow& window, QQmlComponent& stage, const QJsonObject& still)
{
    const std::unique_ptr<QQuickItem> item(
        qobject_cast<QQuickItem*>(stage.createWithInitialProperties({{"still", still.toVariantMap()}})));
    if (!item)
        return {};
    item->setParentItem(window.contentItem());
    const auto grab = item->grabToImage();
    if (!grab)
        return {};
    // The grab is ready only after the window has drawn a frame, which needs a running event loop.
    QEventLoop loop;
    QObject::connect(grab.get(), &QQuickItemGrabResult::ready, &loop, &QEventLoop::quit);
    loop.exec();
    return grab->image();
}

// Crops to the smallest rectangle around all pixels that aren't fully transparent: pixels at (3,
// 5) and (10, 7) alone give 8 by 3. An empty or wholly transparent image gives a null one.
QImage Trimmed(const QImage& image)
{
    QRect used;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                used |= QRect(x, y, 1, 1);
        }
    }
    return used.isEmpty() ? QImage() : image.copy(used);
}

} // namespace

int main(int argc, char* argv[])
{
    const QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 3) {
        qCritical("Usage: vorn-robot-stills POSES.json OUTPUT_DIRECTORY");
        return 2;
    }
    QFile file(arguments[1]);
    // A file that can't be opened, broken JSON and JSON that isn't an array all end as an empty
    // list, so one check covers them.
    const QJsonArray stills =
        file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).array() : QJsonArray();
    if (stills.isEmpty()) {
        qCritical("%s holds no list of poses", qPrintable(file.fileName()));
        return 1;
    }

    QQmlEngine engine;
    engine.addImportPath("qrc:/qml");
    QQmlComponent stage(&engine, QUrl("qrc:/robot-stills/Still.qml"));
    QQuickWindow window;
    window.resize(64, 64); // an empty window never draws
    window.show();

    for (const QJsonValue& entry : stills) {
        const QJsonObject still = entry.toObject();
        const QString path = QDir(arguments[2]).filePath(still["name"].toString() + ".png");
        // A failed render passes through the trimming as a null image and is caught below.
        const QImage image = Trimmed(Render(window, stage, still));
        constexpr int SmallestFile = 0;
        // The height applies to the trimmed picture, and the width follows: 200 by 400 becomes 400
        // by 800 by default. The first failure ends the run, but files already written stay.
        if (image.isNull() || !image.scaledToHeight(still["height"].toInt(DefaultHeight), Qt::SmoothTransformation)
                                   .save(path, "PNG", SmallestFile)) {
            qCritical("Could not make %s %s", qPrintable(path), qPrintable(stage.errorString()));
            return 1;
        }
    }
    return 0;
}
