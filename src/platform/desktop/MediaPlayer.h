#pragma once

#include <QMediaPlayer>
#include <QUrl>

namespace vorn {

/// A QMediaPlayer that can be destroyed at any moment. Qt 6.4's may be called by its own decoder after it has gone,
/// when it was loading or read a resource. Dropping the source first prevents that, but is slow while a video plays.
class MediaPlayer : public QMediaPlayer {
public:
    ~MediaPlayer() override
    {
        if (playbackState() == StoppedState || source().scheme() == "qrc")
            setSource({});
    }
};

} // namespace vorn
