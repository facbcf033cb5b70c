#include "app/screens/LogoControlScript.h"

#include "app/App.h"
#include "app/ui/Stage.h"

namespace vorn {
namespace {

// A player that reports neither an end nor an error must not hold the app. It has this long from the first frame to
// start the video, enough for a slow first frame and a slow decoder, and then this long to play it.
constexpr double LongestStart = 10;
constexpr double LongestPlay = 4;

} // namespace

void LogoControlScript::PlayOn(QObject* videoSink)
{
    m_MediaPlayer = App::Devices().makeVideoPlayer();
    // It plays as soon as it is ready.
    Listen(m_MediaPlayer->MetadataReady, [this] { m_playingSince = Clock::Now(); });
    Listen(m_MediaPlayer->Finished, [this] { m_isOver = true; });
    Listen(m_MediaPlayer->Failed, [this](VideoError) {
        Log::Warning("The logo video can't be played");
        m_isOver = true;
    });
    m_MediaPlayer->SetOutput(videoSink);
    m_MediaPlayer->Open("qrc:/assets/video/logo.mp4");
}

void LogoControlScript::Start()
{
    m_shownSince = Clock::Now();
    StartRoutine(WaitAndClose());
}

Routine LogoControlScript::WaitAndClose()
{
    co_await Seconds(0.5);
    m_loadMain();
    const auto isOver = [this] { return IsOver(); };
    co_await Until(isOver);
    Log::Info("播放完成");
    m_MediaPlayer.reset();
    Destroy();
    ToMain();
}

bool LogoControlScript::IsOver() const
{
    if (m_isOver)
        return true;
    if (m_playingSince)
        return Clock::Now() - *m_playingSince >= LongestPlay;
    // Without a window nothing plays the video.
    if (!m_MediaPlayer && !Stage::Exists())
        return true;
    return Clock::Now() - m_shownSince >= LongestStart;
}

} // namespace vorn
