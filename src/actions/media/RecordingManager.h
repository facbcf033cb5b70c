#pragma once

#include "engine/AppWide.h"
#include "engine/Behaviour.h"
#include "platform/Capture.h"
#include "platform/Mp4Writer.h"

#include <atomic>

namespace vorn {

/// The one owner of the camera and the microphone. Every operation returns at once.
class RecordingManager : public Behaviour, public AppWide<RecordingManager> {
public:
    /// Receives the live picture, or null if the camera didn't start.
    using PreviewCallback = Camera::StartCallback;
    /// The path is empty if the file couldn't be written.
    using DoneCallback = std::function<void(const QString& path, std::shared_ptr<Texture> still)>;
    using ProgressCallback = std::function<void(float ratio, float seconds)>;

    static constexpr float MaxRecordingTime = 120;

    using Behaviour::Behaviour;
    ~RecordingManager() override { CloseRecord(); }

    /// Deletes the recordings in the data directory.
    static void DeleteLeftovers();

    void VideoInit(PreviewCallback onPreview);
    /// Does nothing without a live picture.
    void StartVideoRecodering(DoneCallback onDone, ProgressCallback onProgress);
    void StopVideoRecodering();
    /// Brings the preview back after a recording.
    void ReStartEnv();
    /// Lets go of both devices, and abandons whatever is under way.
    void CloseRecord();

    /// A recording is being made or finished.
    bool IsBusy() const { return m_recording.IsRunning(); }

    /// On every tick while the camera runs: whether its picture is upside down.
    static inline Event<bool> OrientationChange;

protected:
    void Start() override { DeleteLeftovers(); }
    void FixedUpdate() override;

private:
    Routine GetRecordDevices();
    Routine RecordDeviceInit();
    Routine StartCamera();
    Routine RestartCamera();
    Routine RecordAndPressed(DoneCallback returnAction, ProgressCallback onProgress);
    Routine StopAndSaveVideo(DoneCallback returnAction);
    void OpenWriter();
    void CommitFrame(double elapsed);
    void Abandon();
    void LoseCamera();

    std::unique_ptr<Mp4Writer> recorder;
    std::shared_ptr<Microphone> audioDevice;
    std::shared_ptr<Camera> CameraDevice;
    std::shared_ptr<Texture> m_cameraTexture;
    PreviewCallback m_tResult;
    RoutineHandle m_recording;
    bool OnRecording = false;
    ScreenOrientation CameraInitOrientation = ScreenOrientation::AutoRotation;
    bool IsReversal = false;
    /// The microphone's thread reads it too.
    std::atomic<Mp4Writer::Timestamp> m_frameTimestamp{};
};

} // namespace vorn
