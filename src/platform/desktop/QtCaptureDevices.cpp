/*
 * Wraps each camera and microphone that Qt reports in an adapter of its own, with the system's
 * default device first, and translates the screen's rotation into the app's terms. Each call asks
 * Qt afresh and builds new adapters, so two lists share none.
 */
#include "platform/desktop/QtCaptureDevices.h"

#include "platform/desktop/QtCamera.h"
#include "platform/desktop/QtMicrophone.h"

#include <QGuiApplication>
#include <QMediaDevices>
#include <QScreen>

namespace vorn {
namespace {

template <class Device, class Adapter, class Description>
CaptureDevices::List<Device> DefaultFirst(QList<Description> descriptions)
{
    // The partition is stable, so the others keep their order: A, B, C with B as default becomes
    // B, A, C.
    std::stable_partition(descriptions.begin(), descriptions.end(), std::mem_fn(&Description::isDefault));
    std::vector<std::shared_ptr<Device>> devices;
    for (const Description& description : descriptions)
        devices.push_back(std::make_shared<Adapter>(description));
    return devices;
}

} // namespace

CaptureDevices::List<Camera> QtCaptureDevices::Cameras()
{
    return DefaultFirst<Camera, QtCamera>(QMediaDevices::videoInputs());
}

CaptureDevices::List<Microphone> QtCaptureDevices::Microphones()
{
    return DefaultFirst<Microphone, QtMicrophone>(QMediaDevices::audioInputs());
}

ScreenOrientation QtCaptureDevices::Orientation() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the primary orientation falls through to the default, landscape left.
    switch (screen ? screen->orientation() : Qt::PrimaryOrientation) {
    case Qt::PortraitOrientation:
        return ScreenOrientation::Portrait;
    case Qt::InvertedPortraitOrientation:
        return ScreenOrientation::PortraitUpsideDown;
    case Qt::InvertedLandscapeOrientation:
        return ScreenOrientation::LandscapeRight;
    default:
        return ScreenOrientation::LandscapeLeft;
    }
}

} // namespace vorn
