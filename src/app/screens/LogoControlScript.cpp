#include "app/screens/LogoControlScript.h"

#include "app/App.h"

namespace vorn {
namespace {

// A player that reports neither an end nor an error must not hold the app.
constexpr double MaxWait = 3.5;

} // namespace

void LogoControlScript::PlayOn(QObject* videoSink)
{
    MediaPlayer = App::Devices().makeVideoPlayer();
    Listen(MediaPlayer->Finished, [this] { m_isOver = true; });
    Listen(MediaPlayer->Failed, [this](VideoError) {
        Log::Warning("The logo video can't be played");
        m_isOver = true;
    });
    MediaPlayer->SetOutput(videoSink);
    MediaPlayer->Open("qrc:/assets/video/logo.mp4");
}

void LogoControlScript::Start()
{
    StartRoutine(WaitAndClose());
}

Routine LogoControlScript::WaitAndClose()
{
    co_await Seconds(0.5);
    co_await Until([this] { return m_isOver; }, MaxWait);
    Log::Info("播放完成");
    MediaPlayer.reset();
    Destroy();
    ToMain();
}

} // namespace vorn
