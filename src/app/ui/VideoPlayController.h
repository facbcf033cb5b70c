#pragma once

#include "engine/Behaviour.h"
#include "engine/Property.h"
#include "platform/VideoPlayer.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace vorn {

/// A video player and the state of its controls, which `VideoView` draws. Make it a child of the view that holds it.
class VideoPlayController : public vorn::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")
    VORN_PROPERTY(bool, loading, Loading, true)
    VORN_PROPERTY(bool, hasPauseLook, HasPauseLook, false)
    VORN_PROPERTY(qreal, iconAlpha, IconAlpha, 0)
    VORN_PROPERTY(bool, sliderShown, SliderShown, false)
    VORN_PROPERTY(bool, sliderEnlarged, SliderEnlarged, false)
    // These three are in fractions of the timeline. A segment runs from its x to its y.
    VORN_PROPERTY(qreal, sliderValue, SliderValue, 0)
    VORN_PROPERTY(qreal, progress, Progress, 0)
    VORN_PROPERTY(QVariantList, bufferedSegments, BufferedSegments, {})

public:
    explicit VideoPlayController(QObject* parent);

    /// Opens a web address or an absolute path, and plays as soon as it can. A failure is only logged.
    void InitVideo(const QString& url) { m_player->Open(url); }
    /// Pauses; the video stays open.
    void Close() { m_player->Pause(); }
    TimeRange GetTimelineRange() const;

    Q_INVOKABLE void SetOutput(QObject* videoSink) { m_player->SetOutput(videoSink); }
    Q_INVOKABLE void PlayAndPause();
    Q_INVOKABLE void OnTimeSliderBeginDrag(qreal value);
    Q_INVOKABLE void OnTimeSliderDrag(qreal value);
    Q_INVOKABLE void OnTimeSliderEndDrag();
    Q_INVOKABLE void OnTimelineBeginHover();
    Q_INVOKABLE void OnTimelineEndHover();

protected:
    VideoPlayer& Player() const { return *m_player; }

    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override { Close(); }

private:
    void ShowPlayLook();

    std::unique_ptr<VideoPlayer> m_player;
    /// Seconds until the icon has faded, and until the slider hides.
    double Timer = 0;
    double SliderTimer = 0;
    bool m_isDragging = false;
    bool _isHoveringOverTimeline = false;
    bool _wasPlayingBeforeTimelineDrag = false;
};

} // namespace vorn
