/*
 * Collects facts about the machine for crash reports from sysfs, sysconf, Qt and the OpenGL
 * driver. DeviceDetails puts them together and leaves out the screen and driver queries unless it
 * runs on the main thread. The helpers answer with an empty text or 0 when a source is missing, so
 * the list has the same keys either way.
 */
#include "platform/desktop/DeviceDetails.h"

#include <QDir>
#include <QGuiApplication>
#include <QMessageAuthenticationCode>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QScreen>
#include <QThread>

#include <unistd.h>

namespace vorn {
namespace {

constexpr qint64 Megabyte = 1024 * 1024;

struct GraphicsDriver {
    QString name;
    QString vendor;
    QString version;
};

QString ReadSystemFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

qint64 GraphicsCardNumber(const QString& attribute)
{
    const QDir cards("/sys/class/drm");
    // The pattern takes card0 but not connector entries such as card0-DP-1. Without a card the
    // name is empty, the file can't be opened and the result is 0.
    const QString card = cards.entryList({"card?"}, QDir::Dirs).value(0);
    // Base 0 goes by the prefix, as some attributes are hexadecimal and others decimal: "0x1a"
    // gives 26 and "26" gives 26 too.
    return ReadSystemFile(cards.filePath(card + "/device/" + attribute)).toLongLong(nullptr, 0);
}

GraphicsDriver AskDriver()
{
    QOffscreenSurface surface;
    // Declared after the surface, so the context is destroyed while its surface still exists.
    QOpenGLContext ownContext;
    // Taking over from a context that is in use would disturb its drawing.
    if (!QOpenGLContext::currentContext()) {
        surface.create();
        if (!ownContext.create() || !ownContext.makeCurrent(&surface))
            return {};
    }
    const auto text = [](GLenum name) {
        const GLubyte* value = QOpenGLContext::currentContext()->functions()->glGetString(name);
        return QString::fromUtf8(reinterpret_cast<const char*>(value));
    };
    return {text(GL_RENDERER), text(GL_VENDOR), text(GL_VERSION)};
}

GraphicsDriver Driver()
{
    // The driver is asked once in a run, and an empty answer is kept as well.
    static const GraphicsDriver driver = AskDriver();
    return driver;
}

QSize ScreenPixels()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Qt gives the size in device-independent pixels: 1280x720 at a ratio of 1.5 makes 1920x1080.
    return screen ? screen->size() * screen->devicePixelRatio() : QSize(0, 0);
}

// The machine id is confidential, so an id of this app's own is derived from it.
QString DeviceId()
{
    const QByteArray machineId = QSysInfo::machineUniqueId();
    if (machineId.isEmpty())
        return {};
    // The machine id serves as the HMAC key, so it can't be read back from the result. Half of the
    // 64 hex digits are kept.
    return QMessageAuthenticationCode::hash("Vorn", machineId, QCryptographicHash::Sha256).toHex().left(32);
}

} // namespace

CrashReporter::Extras DeviceDetails()
{
    const bool isMainThread = qGuiApp && QThread::currentThread() == qGuiApp->thread();
    const QSize screen = isMainThread ? ScreenPixels() : QSize(0, 0);
    const GraphicsDriver driver = isMainThread ? Driver() : GraphicsDriver();
    // For example, 4194304 pages of 4096 bytes are 16 GiB, reported as 16384.
    const qint64 memory = qint64{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE);
    return {
        {"ScreenSolution", QString("%1x%2").arg(screen.width()).arg(screen.height())},
        {"deviceModel", ReadSystemFile("/sys/class/dmi/id/product_name")},
        {"deviceName", QSysInfo::machineHostName()},
        {"deviceType", "Desktop"},
        {"deviceUId", DeviceId()},
        {"gDId", QString::number(GraphicsCardNumber("device"))},
        {"gDName", driver.name},
        {"gDVdr", driver.vendor},
        {"gDVer", driver.version},
        {"gDVdrID", QString::number(GraphicsCardNumber("vendor"))},
        {"graphicsMemorySize", QString::number(GraphicsCardNumber("mem_info_vram_total") / Megabyte)},
        {"systemMemorySize", QString::number(memory / Megabyte)},
        {"QtVersion", qVersion()},
    };
}

} // namespace vorn
