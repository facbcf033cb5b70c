/*
 * Simulates a camera and a microphone as routines on the app's frame loop. Start launches a
 * routine that wakes every frame, delivers what the app's clock calls for, and ends once the
 * device's working flag in SimCapture is false. Both devices refer to that SimCapture, which must
 * outlive them. Lamp and sound ask the same IsBeeping, which keeps them in step.
 */
#include "sim/capture/SimCapture.h"

#include "engine/Clock.h"
#include "engine/RoutineOwner.h"
#include "sim/capture/Playroom.h"

#include <cmath>
#include <numbers>

namespace vorn {
namespace {

constexpr double CameraStartSeconds = 0.1;
constexpr double BeepSeconds = 0.25;
constexpr double BeepHertz = 660;
constexpr double BeepVolume = 0.25;

class SimCamera : public Camera {
public:
    explicit SimCamera(const SimCapture& world) : m_world(world) {}

    void SetOrientation(ScreenOrientation orientation) override { m_upright = orientation; }
    void Start(StartCallback onStarted) override
    {
        // Ends an earlier filming first, because its handle is overwritten next.
        Stop();
        m_filming = m_routines.Start(Film(std::move(onStarted)));
    }
    void Stop() override { m_filming.Stop(); }
    bool IsRunning() const override { return m_filming.IsRunning(); }
    int FrameRate() const override { return m_world.frameRate; }

private:
    Routine Film(StartCallback onStarted)
    {
        co_await Seconds(CameraStartSeconds);
        // Checked after the delay, so a camera that fails reports a null texture later and not
        // from within Start.
        if (!m_world.isCameraWorking) {
            onStarted(nullptr);
            co_return;
        }
        // Painted once per start, which is why a new picture size waits for the next one.
        const Playroom room(m_world.pictureSize);
        const auto shoot = [&] {
            // Mirroring along both axes is a half turn. The orientation is read for each picture,
            // so turning the device shows while filming.
            const bool isUpsideDown = m_world.orientation != m_upright;
            return room.Picture(Clock::Now(), SimCapture::IsBeeping(Clock::Now())).mirrored(isUpsideDown, isUpsideDown);
        };
        const auto frameNumber = [rate = m_world.frameRate] { return qRound64(Clock::Now() * rate); };
        const auto texture = std::make_shared<Texture>(shoot());
        onStarted(texture);
        for (qint64 shown = frameNumber();;) {
            co_await NextFrame();
            if (!m_world.isCameraWorking)
                co_return;
            // Redraws only when the picture number has moved on: at 30 pictures a second and 60
            // frames, about every other frame. A long frame that skips several numbers still gives
            // one picture.
            if (std::exchange(shown, frameNumber()) != frameNumber())
                texture->SetImage(shoot());
        }
    }

    const SimCapture& m_world;
    ScreenOrientation m_upright = ScreenOrientation::AutoRotation;
    RoutineHandle m_filming;
    RoutineOwner m_routines;
};

class SimMicrophone : public Microphone {
public:
    explicit SimMicrophone(const SimCapture& world) : m_world(world) {}

    void Start(SampleHandler onSamples) override
    {
        Stop();
        if (m_world.isMicrophoneWorking)
            m_listening = m_routines.Start(Listen(std::move(onSamples)));
    }
    void Stop() override { m_listening.Stop(); }
    bool IsRunning() const override { return m_listening.IsRunning(); }
    int SampleRate() const override { return m_world.sampleRate; }
    int ChannelCount() const override { return m_world.channelCount; }

private:
    Routine Listen(SampleHandler onSamples)
    {
        const int rate = m_world.sampleRate;
        const int channels = m_world.channelCount;
        const auto now = [rate] { return qRound64(Clock::Now() * rate); };
        std::vector<float> samples;
        // Position counts samples on the clock and carries over between frames, so the sound has
        // no gaps or overlaps. At 44100 a frame of 1/60 second gives 735 positions, or 1470 floats
        // for two channels.
        for (qint64 position = now();; samples.clear()) {
            co_await NextFrame();
            if (!m_world.isMicrophoneWorking)
                co_return;
            for (const qint64 end = now(); position < end; ++position) {
                const double time = static_cast<double>(position) / rate;
                const double value =
                    SimCapture::IsBeeping(time) ? BeepVolume * std::sin(2 * std::numbers::pi * BeepHertz * time) : 0;
                // Channels are interleaved, all with the same value.
                for (int channel = 0; channel < channels; ++channel)
                    samples.push_back(static_cast<float>(value));
            }
            onSamples(samples);
        }
    }

    const SimCapture& m_world;
    RoutineHandle m_listening;
    RoutineOwner m_routines;
};

/// The device that the app already holds, or else a new one.
template <class Simulated, class Device, class... Args>
std::vector<std::shared_ptr<Device>> TheOne(std::weak_ptr<Device>& known, const Args&... args)
{
    // The local shared pointer keeps a new device alive until the list holds it, as known is only
    // weak.
    const std::shared_ptr<Device> device = known.expired() ? std::make_shared<Simulated>(args...) : known.lock();
    known = device;
    return {device};
}

} // namespace

bool SimCapture::IsBeeping(double time)
{
    // Takes the fraction of the second: 3.2 beeps, 3.25 no longer does.
    return time - std::floor(time) < BeepSeconds;
}

CaptureDevices::List<Camera> SimCapture::Cameras()
{
    // An error comes before hasCamera; a missing camera is an empty list and not an error.
    if (listError)
        return *listError;
    return hasCamera ? TheOne<SimCamera>(m_camera, *this) : std::vector<std::shared_ptr<Camera>>();
}

CaptureDevices::List<Microphone> SimCapture::Microphones()
{
    if (listError)
        return *listError;
    return TheOne<SimMicrophone>(m_microphone, *this);
}

bool SimCapture::IsCameraRunning() const
{
    return !m_camera.expired() && m_camera.lock()->IsRunning();
}

bool SimCapture::IsMicrophoneRunning() const
{
    return !m_microphone.expired() && m_microphone.lock()->IsRunning();
}

} // namespace vorn
