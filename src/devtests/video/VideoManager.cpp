/*
 * Runs a ring of three video pages, one in view and one parked on each side. A drag moves all
 * pages through MovePos, and TidyUI then picks the page to settle on and the distance left.
 * FixedUpdate covers that distance in steps, and CentreOn finally puts the three pages back in
 * their places around the chosen one.
 */
#include "devtests/video/VideoManager.h"

#include "devtests/video/TestVideoPlayers.h"
#include "engine/Log.h"

namespace vorn {
namespace {

constexpr qreal TurnThreshold = 0.3;
constexpr qreal SlidePerTick = 20;

} // namespace

VideosPlayController::VideosPlayController(const QString& name, QObject* parent)
    : VideoPlayController(parent), m_eventLog(LogPlayerEvents(Player(), name))
{
}

VideoManager::VideoManager(TestSettings settings, QObject* parent) : TestScene(std::move(settings), parent)
{
    for (int index = 0; index < 3; ++index)
        videosPlayControllers << new VideosPlayController(QString("Page%1").arg(index), this);
    // Page 1 starts in view, with page 0 at 480 and page 2 at -480.
    CentreOn(1);
}

void VideoManager::MovePos(qreal dy)
{
    for (VideosPlayController* page : std::as_const(videosPlayControllers))
        page->PlaceAt(page->Position() + dy);
}

void VideoManager::TidyUI(int index)
{
    const qreal position = videosPlayControllers.at(index)->Position();
    // The page turns beyond 0.3 * 480 = 144. Let go at 200, it has 280 left to go and the next
    // page follows into view; at 100 it slides back by 100; at -200 it moves on by -280 and the
    // previous page comes in.
    if (position > TurnThreshold * TopPos()) {
        _height = TopPos() - position;
        m_slidingTo = NextIndex(index);
    } else if (position > -TurnThreshold * TopPos()) {
        _height = -position;
        m_slidingTo = index;
    } else {
        _height = -TopPos() - position;
        m_slidingTo = BeforIndex(index);
    }
}

void VideoManager::Start()
{
    After(2, [this] {
        for (int index = 0; index < videosPlayControllers.size(); ++index) {
            // Without an address the page stays empty but keeps its place in the ring, which needs
            // all three.
            if (index < m_settings.videoUrls.size())
                videosPlayControllers[index]->LoadVideo(m_settings.videoUrls[index]);
            else
                Log::Warning(QString("The list has no video %1").arg(index));
        }
    });
}

void VideoManager::FixedUpdate()
{
    if (!m_slidingTo)
        return;
    const qreal step = std::clamp(_height, -SlidePerTick, SlidePerTick);
    MovePos(step);
    _height -= step;
    // Zero is reached exactly, because the last step is the remainder itself. A distance of 280
    // takes 14 ticks of 20. The target is cleared as it is read, so the slide ends here.
    if (_height == 0)
        CentreOn(*std::exchange(m_slidingTo, std::nullopt));
}

void VideoManager::CentreOn(int index)
{
    // After a turn the farthest page is 960 away. Putting it on the opposite side at 480 closes
    // the ring, and it is out of view before and after the jump.
    videosPlayControllers[BeforIndex(index)]->PlaceAt(TopPos());
    videosPlayControllers[index]->PlaceAt(0);
    videosPlayControllers[NextIndex(index)]->PlaceAt(-TopPos());
}

} // namespace vorn
