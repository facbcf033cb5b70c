/*
 * Runs the app frame by frame against simulated devices. The constructor wraps the platform's web,
 * video and sound in counters, Launch builds the app on them, and the methods that let time pass
 * go through Step. Step first waits in real time until the counted transfers and opening videos
 * are done and then moves the app by one frame, so that results do not depend on how fast the
 * machine answers.
 */
#include "harness/AppRig.h"

#include "app/PersistentManager.h"
#include "app/screens/BlueConnectPanel.h"
#include "app/ui/Dialogs.h"
#include "app/ui/Stage.h"
#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"
#include "i18n/LanguageDataManager.h"
#include "platform/desktop/QtHttpClient.h"
#include "programs/Features.h"
#include "programs/Launch.h"
#include "support/RealTime.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

namespace vorn {
namespace {

class CountingAudio : public AudioPlayer {
public:
    CountingAudio(AppRig::SoundCounts& counts, Repeat repeat) : m_counts(counts), m_isMusic(repeat == Repeat::Forever)
    {
    }

    void Play() override
    {
        // The flag changes only for a player that repeats forever, and the click count only for
        // one that does not: adding !m_isMusic adds 0 for music and 1 otherwise.
        m_counts.isMusicPlaying |= m_isMusic;
        m_counts.clicks += !m_isMusic;
    }
    void Stop() override { m_counts.isMusicPlaying &= !m_isMusic; }

private:
    AppRig::SoundCounts& m_counts;
    bool m_isMusic;
};

bool IsLoadingPictures(const QQuickItem& item)
{
    constexpr int Loading = 2;
    // The image class is private to Qt Quick, so it is recognised by its name and its status is
    // read as a plain number.
    if (item.inherits("QQuickImageBase") && item.property("status").toInt() == Loading)
        return true;
    const QList<QQuickItem*> children = item.childItems();
    return std::ranges::any_of(children, [](const QQuickItem* child) { return IsLoadingPictures(*child); });
}

/// Keeps count of the transfers that are under way.
class CountingHttp : public HttpClient {
public:
    CountingHttp(std::shared_ptr<HttpClient> real, int& count) : m_real(std::move(real)), m_count(count) {}

    Subscription Send(const HttpRequest& request, std::function<void(HttpResponse)> onDone) override
    {
        // Raised before the request is sent, so that the count is right even if the answer comes
        // at once.
        ++m_count;
        // Shared by the answer and the returned subscription. Either may come first and both may
        // come, so this relies on a second Reset doing nothing.
        auto counted = std::make_shared<Subscription>([this] { --m_count; });
        auto transfer = std::make_shared<Subscription>(m_real->Send(request, [=](HttpResponse response) {
            // Lowered before the handler runs, so that the handler already finds its own transfer
            // finished.
            counted->Reset();
            onDone(std::move(response));
        }));
        // A caller that gives up its request must lower the count too, or Step would wait for an
        // answer that is no longer coming.
        return Subscription([=] {
            counted->Reset();
            transfer->Reset();
        });
    }

private:
    std::shared_ptr<HttpClient> m_real;
    int& m_count;
};

/// Keeps count of the videos that are opening, the service's streams apart from the files. The decoder's sink waits on
/// its own thread for the main loop to take the stream's first picture, and gives the stream up if that takes a second.
class CountingVideo : public VideoPlayer {
public:
    CountingVideo(std::unique_ptr<VideoPlayer> real, int& files, int& streams)
        : m_real(std::move(real)), m_files(files), m_streams(streams)
    {
        m_events[0] = m_real->MetadataReady.Subscribe([this] {
            // Must come before the event is passed on. If a listener opened the next video and
            // this ran afterwards, it would end the count of the new opening.
            SetOpening(false);
            MetadataReady.Raise();
        });
        m_events[1] = m_real->Finished.Subscribe([this] { Finished.Raise(); });
        m_events[2] = m_real->Failed.Subscribe([this](VideoError error) {
            SetOpening(false);
            Failed.Raise(error);
        });
    }
    // A player may be dropped while it is still opening. Its share of the count has to go with it,
    // or Step would wait in vain.
    ~CountingVideo() override { SetOpening(false); }

    void SetOutput(QObject* sink) override { m_real->SetOutput(sink); }
    void Open(const QString& location) override
    {
        // Ends an unfinished opening while m_count still points to its own counter. If a stream
        // replaces a file that is opening, the files go back from 1 to 0 before the streams go
        // from 0 to 1.
        SetOpening(false);
        m_count = IsWebAddress(QUrl(location)) ? &m_streams : &m_files;
        SetOpening(true);
        m_real->Open(location);
    }
    void Play() override { m_real->Play(); }
    void Pause() override { m_real->Pause(); }
    void Seek(double seconds) override { m_real->Seek(seconds); }
    bool IsPlaying() const override { return m_real->IsPlaying(); }
    double CurrentTime() const override { return m_real->CurrentTime(); }
    double Duration() const override { return m_real->Duration(); }
    TimeRange SeekableRange() const override { return m_real->SeekableRange(); }
    std::vector<TimeRange> BufferedRanges() const override { return m_real->BufferedRanges(); }

private:
    void SetOpening(bool isOpening)
    {
        // Counts changes of state only, so a failure after the metadata has arrived does not lower
        // the count twice.
        if (std::exchange(m_isOpening, isOpening) != isOpening)
            *m_count += isOpening ? 1 : -1;
    }

    std::unique_ptr<VideoPlayer> m_real;
    int& m_files;
    int& m_streams;
    int* m_count = &m_files;
    bool m_isOpening = false;
    // Declared after m_real, so the subscriptions are released before the player they listen to.
    std::array<Subscription, 3> m_events;
};

} // namespace

void AppRig::AnimationClock::start()
{
    // Set before the driver starts, so that elapsed() counts from this moment of the app's clock.
    m_start = Clock::Now();
    QAnimationDriver::start();
}

// The initialisers use world, service and system, which the class declares earlier and which
// therefore exist by now.
AppRig::AppRig() : config(ConfigForService(service.BaseUrl())), platform(world.MakePlatform(system->DataDirectory()))
{
    Clock::Instance().SetWallTime(QDateTime({2026, 3, 9}, {14, 5}));
    m_animations.install();
    platform.system = system;
    platform.crashReporter = nullptr;
    platform.http = std::make_shared<CountingHttp>(platform.http, m_transfers);
    // The old factory is copied into the lambda before the member is overwritten; calling the
    // member from inside would call the lambda itself.
    platform.makeVideoPlayer = [this, make = platform.makeVideoPlayer] {
        return std::make_unique<CountingVideo>(make(), m_openingFiles, m_openingStreams);
    };
    platform.makeAudioPlayer = [this](const QUrl&, Repeat repeat) {
        return std::make_unique<CountingAudio>(sounds, repeat);
    };
}

AppRig::~AppRig()
{
    // The app goes first, and the objects it left for deferred deletion go next, while the
    // simulated devices they may use still exist.
    Quit();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void AppRig::Launch(Window window, Install install)
{
    m_window = window;
    m_app = std::make_unique<App>(loop, platform, config, [this, install] {
        RegisterFeatures();
        registerMore();
        AppSetting& setting = PersistentManager::Instance().AppSetting;
        if (install == Install::Used)
            setting.AgreePolicy = setting.CompleteGuide = true;
        QObject::connect(&TipManager::Instance(), &TipManager::overlayOpened, [this](View* overlay) {
            if (const auto* toast = qobject_cast<ToastPanel*>(overlay))
                toasts << toast->Text();
        });
    });
    // Steps the loop directly, so until the main scene is there frames neither wait for transfers
    // nor move animations.
    while (!m_app->IsOnMainScene())
        loop.Step();
    if (window == Window::Open) {
        QQuickWindow& shown = m_app->OpenWindow().Window();
        // Installed before the window is shown, so that even its first request to draw passes the
        // gate.
        shown.installEventFilter(&m_drawingGate);
        shown.show();
        if (!Eventually([&] { return shown.isExposed(); }))
            qFatal("The window did not open");
    }
    Advance(0.5);
}

void AppRig::Restart()
{
    Quit();
    // Install::New only leaves the consent and guide settings as they are, so the stored data
    // decides what the app shows.
    Launch(m_window, Install::New);
}

void AppRig::ConnectRobot()
{
    UIManager& panels = UIManager::Instance();
    panels.ShowOverPanel(UIPanel::BlueConnectPanel);
    const auto* rows = panels.GetPanel<BlueConnectPanel>()->findChild<ObjectList*>();
    // If no robot is found within the timeout, nothing is pressed, the wait below runs out too and
    // the process ends there.
    if (AdvanceUntil([&] { return rows->Count() > 0; }))
        rows->Rows<BluetoothItem>().first()->ConnectBtnEvent();
    if (!AdvanceUntil([] { return TopPanel() != UIPanel::BlueConnectPanel; }))
        qFatal("The robot did not connect");
    // Lets the exchange that follows a connection finish, so that its commands and toasts are
    // cleared as well.
    Advance(2.5);
    robot.ClearReceived();
    toasts.clear();
}

void AppRig::GoHome()
{
    for (Overlay* overlay : TipManager::Instance().findChildren<Overlay*>(Qt::FindDirectChildrenOnly))
        overlay->Destroy();
    UIManager::Instance().CloseAllPanel();
    Advance(4);
}

void AppRig::Advance(double seconds)
{
    // Rounded to whole frames: less than half a frame steps nothing.
    for (auto frames = std::lround(seconds / FrameLoop::FrameLength); frames > 0; --frames)
        Step();
}

void AppRig::AdvanceInRealTime(double seconds)
{
    QElapsedTimer clock;
    clock.start();
    for (long frame = 1; frame <= std::lround(seconds / FrameLoop::FrameLength); ++frame) {
        Step();
        // Reckoned from the start and not from the previous frame, so a slow frame is made up for
        // by shorter waits after it and rounding does not add up.
        const auto due = std::chrono::milliseconds(std::lround(frame * FrameLoop::FrameLength * 1000));
        if (const auto ahead = due - std::chrono::milliseconds(clock.elapsed()); ahead.count() > 0)
            RunEventLoop(ahead);
    }
}

bool AppRig::AdvanceUntil(const std::function<bool()>& condition, double timeout)
{
    // The condition is tested before the first step and before the time limit, so one that already
    // holds costs no frame.
    for (const double end = Clock::Now() + timeout; !condition(); Step()) {
        if (Clock::Now() > end)
            return false;
    }
    return true;
}

bool AppRig::RunUntil(const std::function<bool()>& condition)
{
    const QScopedValueRollback drawing(drawsFreely, true);
    // The gate swallows requests to draw while it is closed, so a new one has to be made once it
    // is open.
    if (Stage::Exists())
        Stage::Instance().Window().update();
    return Eventually([&] {
        Step();
        return condition();
    });
}

UIPanel AppRig::TopPanel()
{
    // Works by name: the class of a panel must be called the same as its UIPanel value.
    return ExtensionClass::ToEnum<UIPanel>(UIManager::Instance().GetTopPanel()->ClassName()).value();
}

bool AppRig::IsWaiting()
{
    return TipManager::Instance().Waiting();
}

bool AppRig::IsDecodingPictures()
{
    return Stage::Exists() && IsLoadingPictures(*Stage::Instance().Window().contentItem());
}

bool AppRig::IsAskingToConnect()
{
    QList<TipsPanel*> dialogs = TipManager::Instance().findChildren<TipsPanel*>();
    dialogs.removeIf([](const TipsPanel* dialog) { return dialog->IsDestroyed(); });
    return dialogs.size() == 1 && dialogs[0]->Content() == LanguageDataManager::GetUIValue("TEXT_ConnectRobot");
}

void AppRig::Step()
{
    // A stalled service holds up its transfers and streams, never a video from a file.
    const auto isIdle = [this] {
        // Under a stall the transfers and streams stay open on purpose, and waiting for them would
        // end in the fatal error below.
        return m_openingFiles == 0 && (service.IsStalled() || (m_transfers == 0 && m_openingStreams == 0));
    };
    if (!Eventually(isIdle))
        qFatal("The service or a video does not answer");
    loop.Step();
    // Animations are started and stopped by queued calls.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    if (m_animations.isRunning())
        m_animations.advance();
    // Objects given to deleteLater are otherwise deleted by a running event loop, so this makes
    // them go at the end of the frame.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace vorn
