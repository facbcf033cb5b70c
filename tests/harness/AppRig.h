#pragma once

#include "app/App.h"
#include "app/ui/UIPanel.h"
#include "sim/SimWorld.h"
#include "support/FakeSystem.h"

#include <QAnimationDriver>

namespace vorn {

/// The whole app on a simulated robot, camera and web service, with a clock that only the caller moves. It needs no
/// test framework, so the benchmarks use it too.
class AppRig {
public:
    enum class Window { Open, None };
    enum class Install { New, Used };

    struct SoundCounts {
        int clicks = 0;
        bool isMusicPlaying = false;
    };

    AppRig();
    ~AppRig();

    /// Starts the app and skips the logo. On a used install, consent and the home screen's guide lie in the past.
    void Launch(Window window = Window::Open, Install install = Install::Used);
    void Quit() { m_app.reset(); }
    /// Ends the app and starts it again on the same data.
    void Restart();
    /// Connects through the connection screen, by calls, and forgets what the robot received meanwhile.
    void ConnectRobot();
    /// Closes every overlay and every screen but home, and lets their leave sequences end.
    void GoHome();

    /// Steps the frames of so much time, without drawing. The service takes none of it unless it is stalled, and an
    /// opening video none either: it is ready or has failed by the next frame, unless it streams from a stalled
    /// service.
    void Advance(double seconds);
    /// Steps the frames of so much time at the pace of the wall clock, as a camera delivers them.
    void AdvanceInRealTime(double seconds);
    /// Steps frames until the condition holds. False after `timeout` seconds of the app's time.
    [[nodiscard]] bool AdvanceUntil(const std::function<bool()>& condition, double timeout = 60);
    /// The same for what takes real time, such as video and other threads. False after half a real minute.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition);

    static UIPanel TopPanel();
    static bool IsWaiting();
    /// Whether a picture in the window is still being decoded on another thread.
    static bool IsDecodingPictures();
    /// Whether the one dialog open is the one that asks to connect the robot again.
    static bool IsAskingToConnect();

    FrameLoop loop;
    SimWorld world;
    SimRobot& robot = world.robot;
    SimWebService& service = world.service;
    std::shared_ptr<FakeSystem> system = std::make_shared<FakeSystem>();
    /// These three are read by `Launch`.
    std::function<void()> registerMore = [] {};
    AppConfig config;
    Platform platform;

    /// While this is off the window draws only within `RunUntil`. Drawing in software is most of a test's time.
    bool drawsFreely = true;

    SoundCounts sounds;
    /// The text of every toast so far.
    QStringList toasts;

private:
    /// Moves QML's animations by the app's clock.
    class AnimationClock : public QAnimationDriver {
    public:
        qint64 elapsed() const override { return qRound64((Clock::Now() - m_start) * 1000); }

    protected:
        void start() override;

    private:
        double m_start = 0;
    };

    class DrawingGate : public QObject {
    public:
        explicit DrawingGate(const bool& isOpen) : m_isOpen(isOpen) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            return event->type() == QEvent::UpdateRequest && !m_isOpen;
        }

    private:
        const bool& m_isOpen;
    };

    void Step();

    DrawingGate m_drawingGate{drawsFreely};
    AnimationClock m_animations;
    int m_transfers = 0;
    int m_openingFiles = 0;
    int m_openingStreams = 0;
    Window m_window = Window::None;
    std::unique_ptr<App> m_app;
};

} // namespace vorn
