/*
 * Test scenes around one video player, which PlayerScene creates and its subclasses use. One steps
 * through a list of addresses; the other opens a fixed video and logs the player's events and
 * buffered range. Results of opening a video come back through the player's events, so handlers
 * are attached before Open.
 */
#include "devtests/video/TestVideoPlayers.h"

#include "app/App.h"

namespace vorn {

std::array<Subscription, 3> LogPlayerEvents(VideoPlayer& player, const QString& name)
{
    // Each handler captures its own copy of the name, so the caller's string need not outlive the
    // call.
    return {
        player.MetadataReady.Subscribe([name] { Log::Info(name + " MetadataReady"); }),
        player.Finished.Subscribe([name] { Log::Info(name + " Finished"); }),
        player.Failed.Subscribe([name](VideoError) { Log::Info(name + " Failed"); }),
    };
}

PlayerScene::PlayerScene(TestSettings settings, QObject* parent)
    : TestScene(std::move(settings), parent), m_player(App::Devices().makeVideoPlayer())
{
}

void TestVideoController::Open(int index)
{
    // Wraps in both directions. The back button passes the current index plus 2, so from 0 it
    // gives 2 % 3 = 2 and the remainder never has to deal with a negative number.
    _currentIndex = index % VideoCount;
    // An index beyond the list gives an empty address. The current index has already moved by
    // then, so the next click steps past the gap.
    const QString url = m_settings.videoUrls.value(_currentIndex);
    if (url.isEmpty()) {
        Log::Warning(QString("The list has no video %1").arg(_currentIndex));
        return;
    }
    Log::Info(url);
    m_player->Open(url);
}

void TestVideoPlayer::KeyPressed(int key)
{
    if (key != Qt::Key_A)
        return;
    const std::vector<TimeRange> ranges = m_player->BufferedRanges();
    const double first = ranges.empty() ? 0 : ranges.front().start;
    // Only the outer ends are logged: ranges of 0 to 5 and 10 to 15 appear as 0 and 15, without
    // the gap.
    const double last = ranges.empty() ? 0 : ranges.back().start + ranges.back().length;
    Log::Info(QString("%1----------------%2").arg(first).arg(last));
}

void TestVideoPlayer::Start()
{
    // Must be kept in the member, since a subscription that is dropped cancels its handler.
    m_eventLog = LogPlayerEvents(*m_player, ClassName());
    // The player tells only later whether the address could be opened.
    Listen(m_player->MetadataReady, [] { Log::Info("资源地址OK"); });
    Listen(m_player->Failed, [](VideoError error) {
        Log::Error(error == VideoError::LoadFailed ? "Error:LoadFailed" : "Error:DecodeFailed");
        if (error == VideoError::LoadFailed)
            Log::Error("请检查资源地址！！！");
    });
    m_player->Open(m_settings.localVideoHost + "/video/12333.mp4");
}

} // namespace vorn
