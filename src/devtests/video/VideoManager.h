#pragma once

#include "app/ui/VideoPlayController.h"
#include "devtests/TestScene.h"

namespace vorn {

/// One page of the feed.
class VideosPlayController : public vorn::VideoPlayController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the feed")
    /// Upward from the visible place.
    VORN_PROPERTY(qreal, position, Position, 0)

public:
    VideosPlayController(const QString& name, QObject* parent);

    void LoadVideo(const QString& url) { InitVideo(url); }
    void PlaceAt(qreal position) { SetPosition(position); }

private:
    std::array<Subscription, 3> m_eventLog;
};

/// A feed of three videos in a ring, paged by swiping up and down.
class VideoManager : public vorn::TestScene {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the test menu")
    Q_PROPERTY(qreal pageHeight READ TopPos CONSTANT)

public:
    VideoManager(TestSettings settings, QObject* parent);

    const QList<VideosPlayController*>& Pages() const { return videosPlayControllers; }
    static qreal TopPos() { return 480; }
    static int NextIndex(int index) { return (index + 1) % 3; }
    static int BeforIndex(int index) { return (index + 2) % 3; }

    Q_INVOKABLE vorn::VideosPlayController* Page(int index) const { return videosPlayControllers.at(index); }
    Q_INVOKABLE void MovePos(qreal dy);
    /// The page of that index was let go.
    Q_INVOKABLE void TidyUI(int index);

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void CentreOn(int index);

    QList<VideosPlayController*> videosPlayControllers;
    /// How far the pages still have to slide, and the one that is then in the middle.
    qreal _height = 0;
    std::optional<int> m_slidingTo;
};

} // namespace vorn
