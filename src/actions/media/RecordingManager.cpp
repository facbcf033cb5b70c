/*
 * Runs the camera and the microphone for a recording screen, in coroutines that wait for devices,
 * pictures and the finished file. VideoInit obtains permissions and devices and hands the live
 * texture to the preview callback. StartVideoRecodering then feeds pictures and sound to an MP4
 * writer until it is stopped or reaches the longest duration. A non-null m_cameraTexture stands
 * for a live picture, without which no recording starts. Saving stops the camera, so ReStartEnv
 * must bring it back before the next recording.
 */
#include "actions/media/RecordingManager.h"

#include "actions/media/CapturePermissions.h"
#include "actions/media/Color32Tool.h"
#include "app/App.h"
#include "app/ui/TipManager.h"
#include "engine/Log.h"
#include "link/LinkUi.h"
#include "records/FileHelper.h"

namespace vorn {
namespace {

/// Asks on every frame until there is one.
template <class Device>
Task<std::shared_ptr<Device>> FirstDevice(CaptureDevices::List<Device> (CaptureDevices::*list)())
{
    // An error or an empty list leads to another try on the next frame, with no time limit. Only
    // stopping the routine ends a fruitless search.
    for (;;) {
        const auto devices = std::invoke(list, *App::Devices().capture);
        if (!devices) {
            Log::Info(devices.Error());
        } else if (!devices->empty()) {
            devices->front()->Stop();
            co_return devices->front();
        }
        co_await NextFrame();
    }
}

} // namespace

// The writer is given this same directory, so this must not run while a recording there is still
// in use.
void RecordingManager::DeleteLeftovers()
{
    const QDir directory(App::System().DataDirectory());
    for (const char* pattern : {"*.mp4", "*.wav"}) {
        for (const QString& name : directory.entryList({pattern}, QDir::Files))
            FileHelper::DelFile(directory.filePath(name));
    }
}

void RecordingManager::VideoInit(PreviewCallback onPreview)
{
    // Comes first, because it also clears the preview callback that is set next.
    CloseRecord();
    m_tResult = std::move(onPreview);
    StartRoutine(GetRecordDevices());
}

void RecordingManager::StartVideoRecodering(DoneCallback onDone, ProgressCallback onProgress)
{
    if (!m_cameraTexture)
        return;
    Log::Info("开始录像");
    // A recording that is still running is dropped here, and its done callback is not called.
    Abandon();
    m_recording = StartRoutine(RecordAndPressed(std::move(onDone), std::move(onProgress)));
}

void RecordingManager::StopVideoRecodering()
{
    Log::Info("停止录像");
    // Only lowers the flag. RecordAndPressed sees it at the end of the frame and saves what it
    // has.
    OnRecording = false;
}

void RecordingManager::ReStartEnv()
{
    if (CameraDevice && !CameraDevice->IsRunning())
        StartRoutine(RestartCamera());
}

void RecordingManager::CloseRecord()
{
    Abandon();
    if (CameraDevice)
        CameraDevice->Stop();
    m_tResult = {};
    audioDevice.reset();
    CameraDevice.reset();
    m_cameraTexture.reset();
}

void RecordingManager::Abandon()
{
    // Stopped before the devices and the writer go, since the routines use them.
    StopAllRoutines();
    OnRecording = false;
    // The microphone goes first, since its handler uses the writer.
    if (audioDevice)
        audioDevice->Stop();
    recorder.reset();
}

void RecordingManager::FixedUpdate()
{
    if (!CameraDevice)
        return;
    if (!CameraDevice->IsRunning()) {
        // The picture is let go of before the camera is stopped, so a camera that stops under it has failed.
        if (m_cameraTexture)
            LoseCamera();
        return;
    }
    IsReversal = App::Devices().capture->Orientation() != CameraInitOrientation;
    OrientationChange.Raise(IsReversal);
}

void RecordingManager::LoseCamera()
{
    // The texture stays during a recording, so FixedUpdate comes here again on later steps. The
    // exchange keeps the error to one log line.
    if (m_recording.IsRunning()) {
        // The recording keeps what it has, and ends on its last picture.
        if (std::exchange(OnRecording, false))
            Log::Error("The camera stopped while recording");
        return;
    }
    Log::Error("The camera stopped");
    m_cameraTexture.reset();
    m_tResult(nullptr);
}

Routine RecordingManager::GetRecordDevices()
{
    const bool isPermitted = co_await ObtainCapturePermissions();
    if (!isPermitted)
        co_return;
    co_await Seconds(0.1);
    Log::Info("获取音频硬件设备");
    audioDevice = co_await FirstDevice(&CaptureDevices::Microphones);
    Log::Info("获取摄像机设备");
    CameraDevice = co_await FirstDevice(&CaptureDevices::Cameras);
    co_await RecordDeviceInit();
}

Routine RecordingManager::RecordDeviceInit()
{
    CameraInitOrientation = App::Devices().capture->Orientation();
    CameraDevice->SetOrientation(CameraInitOrientation);
    return StartCamera();
}

Routine RecordingManager::StartCamera()
{
    // Shared with the callback, which may still arrive after this routine has been stopped. The
    // optional tells "no answer yet" from an answer that holds a null texture.
    const auto answer = std::make_shared<std::optional<std::shared_ptr<Texture>>>();
    CameraDevice->Start([answer](std::shared_ptr<Texture> texture) { *answer = std::move(texture); });
    co_await Until([&] { return answer->has_value(); });
    m_cameraTexture = **answer;
    m_tResult(m_cameraTexture);
}

Routine RecordingManager::RestartCamera()
{
    const WaitingScope waiting;
    co_await StartCamera();
}

Routine RecordingManager::RecordAndPressed(DoneCallback returnAction, ProgressCallback onProgress)
{
    OnRecording = true;
    co_await Seconds(0.2);
    // A stop within the first 0.2 seconds ends here: no writer was opened, and neither callback is
    // called.
    if (!OnRecording)
        co_return;

    OpenWriter();
    m_frameTimestamp = Mp4Writer::Timestamp::zero();
    // Sound gets the timestamp of the latest committed picture, so the writer must be open and the
    // timestamp reset before the microphone starts.
    audioDevice->Start([this](std::span<const float> samples) { recorder->CommitSamples(samples, m_frameTimestamp); });
    CommitFrame(0);

    const double startTime = Clock::Now();
    float duration = 0;
    for (bool isHeard = true;;) {
        co_await EndOfFrame();
        // A failed microphone is reported once, and the recording goes on without further sound.
        if (isHeard && !audioDevice->IsRunning()) {
            isHeard = false;
            Log::Error("The microphone stopped");
            Toast("TEXT_MicrophoneFailed");
        }
        const double elapsed = Clock::Now() - startTime;
        // After a stop the duration keeps its last value, so the final progress call does not
        // count the time after it. If the limit ends the recording, that call reports a share of 1
        // or slightly more.
        if (OnRecording)
            duration = static_cast<float>(elapsed);
        const bool goesOn = OnRecording && duration < MaxRecordingTime;
        if (goesOn)
            CommitFrame(elapsed);
        onProgress(duration / MaxRecordingTime, duration);
        if (!goesOn)
            break;
    }
    co_await StopAndSaveVideo(std::move(returnAction));
}

void RecordingManager::OpenWriter()
{
    // Size, frame rate and sound format come from the devices in use, so both must be set and a
    // live picture must exist.
    const Mp4Settings settings{
        .size = m_cameraTexture->Size(),
        .frameRate = static_cast<float>(CameraDevice->FrameRate()),
        .sampleRate = audioDevice->SampleRate(),
        .channelCount = audioDevice->ChannelCount(),
        .videoBitRate = 10'000'000,
        .keyFrameInterval = 2,
        .audioBitRate = 64'000,
    };
    recorder = App::Devices().makeMp4Writer(App::System().DataDirectory(), settings);
    Log::Info("初始化完成");
}

void RecordingManager::CommitFrame(double elapsed)
{
    using Ticks = std::chrono::duration<qint64, std::ratio<1, 10'000'000>>;
    // Seconds become ticks of 100 nanoseconds, cut off and not rounded: 0.5 seconds gives
    // 5,000,000.
    const Mp4Writer::Timestamp timestamp = std::chrono::duration_cast<Ticks>(std::chrono::duration<double>(elapsed));
    m_frameTimestamp = timestamp;
    const QSize size = m_cameraTexture->Size();
    const auto pixels = m_cameraTexture->Pixels();
    // Pictures are turned while the device is held the other way round from when the camera was
    // set up. The turned pixels lie in the array that Rotation180 shares between calls, so the
    // next turned picture overwrites them.
    recorder->CommitFrame(IsReversal ? Color32Tool::Rotation180(pixels, size.width(), size.height()) : pixels,
                          timestamp);
}

Routine RecordingManager::StopAndSaveVideo(DoneCallback returnAction)
{
    // The microphone must be silent before the writer finishes, since its handler commits samples
    // to it.
    audioDevice->Stop();
    // Without a live picture no new recording can start, which would throw this one away.
    const auto still = std::make_shared<Texture>(m_cameraTexture->Image());
    m_cameraTexture.reset();
    CameraDevice->Stop();

    const auto path = std::make_shared<std::optional<QString>>();
    recorder->Finish([path](const QString& finished) { *path = finished; });
    co_await Until([&] { return path->has_value(); });
    returnAction(**path, still);
    recorder.reset();
    Log::Info("录像文件路径:" + **path);
}

} // namespace vorn
