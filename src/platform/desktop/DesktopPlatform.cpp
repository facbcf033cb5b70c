/*
 * Fills a Platform with the desktop implementations. The services are created right away and
 * shared; players and writers are created anew at each call of their factory.
 */
#include "platform/desktop/DesktopPlatform.h"

#include "platform/desktop/BackwardCrashReporter.h"
#include "platform/desktop/DesktopSystem.h"
#include "platform/desktop/FfmpegMp4Writer.h"
#include "platform/desktop/FolderGallery.h"
#include "platform/desktop/QtAudioPlayer.h"
#include "platform/desktop/QtBleCentral.h"
#include "platform/desktop/QtCaptureDevices.h"
#include "platform/desktop/QtHttpClient.h"
#include "platform/desktop/QtVideoPlayer.h"

#include <QStandardPaths>

namespace vorn {

// Needs a running QGuiApplication, because DesktopSystem connects to it in its constructor. The
// crash reporter gets the same data directory but hooks nothing up until its Start is called.
Platform MakeDesktopPlatform(const QString& dataDirectory)
{
    // Designated initializers must keep the order in which Platform declares its members.
    return {
        .system = std::make_shared<DesktopSystem>(dataDirectory),
        .bluetooth = std::make_shared<QtBleCentral>(),
        .http = std::make_shared<QtHttpClient>(),
        .crashReporter = std::make_shared<BackwardCrashReporter>(dataDirectory),
        .makeAudioPlayer = [](const QUrl& clip,
                              Repeat repeat) { return std::make_unique<QtAudioPlayer>(clip, repeat); },
        .makeVideoPlayer = [] { return std::make_unique<QtVideoPlayer>(); },
        .capture = std::make_shared<QtCaptureDevices>(),
        .gallery = std::make_shared<FolderGallery>(QStandardPaths::writableLocation(QStandardPaths::MoviesLocation)),
        .makeMp4Writer =
            [](const QString& directory, const Mp4Settings& settings) {
                return std::make_unique<FfmpegMp4Writer>(directory, settings);
            },
    };
}

} // namespace vorn
