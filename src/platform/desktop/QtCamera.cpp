#include "platform/desktop/QtCamera.h"

#include "engine/Log.h"
#include "platform/desktop/CameraFrames.h"
#include "platform/desktop/Later.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QThreadPool>
#include <QTimer>
#include <QVideoSink>

namespace vorn {
namespace {

constexpr int UsualFrameRate = 30;
/// A camera that is in use elsewhere may stay dark without reporting an error.
constexpr std::chrono::seconds FirstPictureTimeout(8);

} // namespace

struct QtCamera::Session {
    QVideoSink sink;
    QCamera camera;
    QMediaCaptureSession capture;
    StartCallback onStarted;
    std::shared_ptr<Texture> texture;
    int frameRate = UsualFrameRate;
    bool isConverting = false;
    CameraFrames frames;
    QObject context;
    /// Last, because destroying it waits for the conversion that uses the members above.
    QThreadPool converter;
};

QtCamera::QtCamera(const QCameraDevice& device) : m_device(device) {}

QtCamera::~QtCamera()
{
    QtCamera::Stop();
}

void QtCamera::Start(StartCallback onStarted)
{
    Stop();
    m_session = std::make_unique<Session>();
    m_session->onStarted = std::move(onStarted);
    QObject* context = &m_session->context;

    QObject::connect(&m_session->sink, &QVideoSink::videoFrameChanged, context,
                     [this](const QVideoFrame& frame) { OnFrame(frame); });
    QObject::connect(
        &m_session->camera, &QCamera::errorOccurred, context,
        [this](QCamera::Error, const QString& reason) { Fail(reason); }, Qt::QueuedConnection);
    QTimer::singleShot(FirstPictureTimeout, context, [this] {
        if (!m_session->texture)
            Fail("no picture arrived");
    });

    m_session->camera.setCameraDevice(m_device);
    // Adding the camera sets the stream going. A sink that is added after that can leave it paused for good.
    m_session->capture.setVideoSink(&m_session->sink);
    m_session->capture.setCamera(&m_session->camera);
    m_session->camera.start();
}

void QtCamera::Stop()
{
    // Taking the camera out of a paused stream that still has its sink would block for good.
    if (m_session)
        m_session->capture.setVideoSink(nullptr);
    m_session.reset();
}

int QtCamera::FrameRate() const
{
    return m_session ? m_session->frameRate : UsualFrameRate;
}

void QtCamera::OnFrame(const QVideoFrame& frame)
{
    // Frames that come faster than they are converted are skipped, so the picture never lags.
    if (!frame.isValid() || std::exchange(m_session->isConverting, true))
        return;
    if (const int rate = qRound(frame.surfaceFormat().frameRate()); rate > 0)
        m_session->frameRate = rate;
    m_session->converter.start([this, session = m_session.get(), frame] {
        Later(session->context, [this, picture = session->frames.ToImage(frame)] { OnPicture(picture); });
    });
}

void QtCamera::OnPicture(const QImage& picture)
{
    m_session->isConverting = false;
    if (picture.isNull())
        return;
    if (m_session->texture)
        return m_session->texture->SetImage(picture);
    m_session->texture = std::make_shared<Texture>(picture);
    std::exchange(m_session->onStarted, {})(m_session->texture);
}

void QtCamera::Fail(const QString& reason)
{
    Log::Error("The camera failed: " + reason);
    const StartCallback onStarted = std::move(m_session->onStarted);
    Stop();
    if (onStarted)
        onStarted(nullptr);
}

} // namespace vorn
