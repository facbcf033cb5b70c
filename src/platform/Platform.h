/*
 * Bundles the app's access to devices and services in one plain struct: shared pointers for what
 * several parts may hold together, and factories for the players and the video writer.
 */
#pragma once

#include "platform/AudioPlayer.h"
#include "platform/BleCentral.h"
#include "platform/Capture.h"
#include "platform/CrashReporter.h"
#include "platform/Gallery.h"
#include "platform/HttpClient.h"
#include "platform/Mp4Writer.h"
#include "platform/SystemServices.h"
#include "platform/VideoPlayer.h"

#include <memory>

namespace vorn {

/// The devices and services that the app runs on. Each executable puts its own set together.
struct Platform {
    std::shared_ptr<SystemServices> system;
    std::shared_ptr<BleCentral> bluetooth;
    std::shared_ptr<HttpClient> http;
    std::shared_ptr<CrashReporter> crashReporter;
    // The factories hand over a unique_ptr, so the caller owns the player or writer and ends it by
    // releasing it.
    std::function<std::unique_ptr<AudioPlayer>(const QUrl& clip, Repeat repeat)> makeAudioPlayer;
    std::function<std::unique_ptr<VideoPlayer>()> makeVideoPlayer;
    std::shared_ptr<CaptureDevices> capture;
    std::shared_ptr<Gallery> gallery;
    std::function<std::unique_ptr<Mp4Writer>(const QString& directory, const Mp4Settings& settings)> makeMp4Writer;
};

} // namespace vorn
