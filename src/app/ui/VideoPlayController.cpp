/*
 * Turns the player's state and the user's touches into the properties that the controls are drawn
 * from. `Update` copies the playback position and the buffered parts, while `FixedUpdate` runs
 * down one timer that fades the icon and another that hides the slider. Dragging and hovering set
 * flags that keep these two from moving or hiding the slider under the user.
 */
#include "app/ui/VideoPlayController.h"

#include "app/App.h"
#include "engine/FrameLoop.h"
#include "engine/Log.h"

#include <QPointF>

namespace vorn {
namespace {

constexpr double IconSeconds = 2;
constexpr double SliderSeconds = 4;
constexpr double SliderSecondsAfterDrag = 5;

// A `whole` of zero or less gives 0, so a video whose duration is not known yet causes no division
// by zero.
double Fraction(double part, double whole)
{
    return whole > 0 ? std::clamp(part / whole, 0.0, 1.0) : 0;
}

} // namespace

VideoPlayController::VideoPlayController(QObject* parent)
    : Behaviour(parent), m_player(App::Devices().makeVideoPlayer())
{
    Listen(m_player->MetadataReady, [this] {
        SetLoading(false);
        ShowPlayLook();
        // Starting the timer is enough to bring up the slider, as `FixedUpdate` derives its
        // visibility from the time left.
        SliderTimer = SliderSeconds;
    });
    Listen(m_player->Finished, [this] {
        m_player->Seek(0);
        m_player->Pause();
    });
    Listen(m_player->Failed, [](VideoError error) {
        Log::Error(error == VideoError::LoadFailed ? "Error: LoadFailed" : "Error: DecodeFailed");
    });
}

TimeRange VideoPlayController::GetTimelineRange() const
{
    return m_player->Duration() > 0 ? m_player->SeekableRange() : TimeRange{};
}

void VideoPlayController::PlayAndPause()
{
    const bool pauses = m_player->IsPlaying();
    if (pauses) {
        m_player->Pause();
        SetHasPauseLook(true);
        SetIconAlpha(1);
        // A fade that is under way would take the pause look with it.
        Timer = 0;
    } else {
        m_player->Play();
        ShowPlayLook();
    }
    SetSliderShown(pauses);
    SliderTimer = SliderSeconds;
}

void VideoPlayController::OnTimeSliderBeginDrag(qreal value)
{
    m_isDragging = true;
    // Has to be read before the pause below, since the end of the drag resumes only a video that
    // was playing.
    _wasPlayingBeforeTimelineDrag = m_player->IsPlaying();
    if (_wasPlayingBeforeTimelineDrag)
        m_player->Pause();
    OnTimeSliderDrag(value);
    SliderTimer = SliderSecondsAfterDrag;
}

void VideoPlayController::OnTimeSliderDrag(qreal value)
{
    // The seek uses the clamped value: 1.2 on a video of 60 seconds goes to second 60, not 72.
    SetSliderValue(Fraction(value, 1));
    m_player->Seek(m_player->Duration() * SliderValue());
    // Keeps `Update` from overwriting the dragged position with the player's own time.
    _isHoveringOverTimeline = true;
}

void VideoPlayController::OnTimeSliderEndDrag()
{
    // Hiding the screen ends a drag too.
    if (std::exchange(_wasPlayingBeforeTimelineDrag, false) && IsActive())
        m_player->Play();
    m_isDragging = false;
    _isHoveringOverTimeline = false;
    SliderTimer = SliderSecondsAfterDrag;
}

void VideoPlayController::OnTimelineBeginHover()
{
    _isHoveringOverTimeline = true;
    SetSliderEnlarged(true);
}

void VideoPlayController::OnTimelineEndHover()
{
    _isHoveringOverTimeline = false;
    SetSliderEnlarged(false);
}

void VideoPlayController::Update()
{
    if (!_isHoveringOverTimeline)
        SetSliderValue(Fraction(m_player->CurrentTime(), m_player->Duration()));

    const TimeRange timeline = GetTimelineRange();
    QVariantList segments;
    if (timeline.length > 0) {
        for (const TimeRange& range : m_player->BufferedRanges()) {
            // Measured from the start of the timeline, which need not be 0. On a timeline that
            // starts at 10 and lasts 100, a range from 30 with length 20 becomes 0.2 to 0.4.
            const double start = range.start - timeline.start;
            segments.append(QPointF(Fraction(start, timeline.length), Fraction(start + range.length, timeline.length)));
        }
    }
    SetProgress(segments.isEmpty() ? 0 : Fraction(m_player->CurrentTime(), timeline.length));
    SetBufferedSegments(std::move(segments));
}

void VideoPlayController::FixedUpdate()
{
    if (Timer > 0) {
        Timer -= FrameLoop::FixedStep;
        // The seconds left, capped at 1, serve as the alpha. From 2 seconds the icon stays opaque
        // for the first one and fades during the second: 1.5 left gives 1, and 0.4 left gives 0.4.
        SetIconAlpha(Fraction(Timer, 1));
    }
    // The slider must not vanish from under the finger.
    if (SliderTimer > 0 && !m_isDragging) {
        SliderTimer -= FrameLoop::FixedStep;
        // Less than one whole step left counts as over, so a rounding remainder does not keep the
        // slider up for another step.
        SetSliderShown(SliderTimer >= FrameLoop::FixedStep);
    }
}

void VideoPlayController::ShowPlayLook()
{
    SetHasPauseLook(false);
    // The alpha is left to `FixedUpdate`, which sets it from this timer.
    Timer = IconSeconds;
}

} // namespace vorn
