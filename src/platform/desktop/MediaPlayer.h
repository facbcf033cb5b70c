#pragma once

#include <QMediaPlayer>
#include <QTemporaryFile>
#include <QUrl>

namespace vorn {

/// A QMediaPlayer that avoids two faults of Qt 6.4's.
class MediaPlayer : public QMediaPlayer {
public:
    /// A decoder that is still loading would call the player after it has gone.
    ~MediaPlayer() override
    {
        if (playbackState() == StoppedState || mediaStatus() == LoadingMedia)
            setSource({});
    }

    /// A resource is played from a copy: read in place, it may not rewind after its end.
    void Load(const QUrl& source)
    {
        if (source.scheme() == "qrc")
            m_copy.reset(QTemporaryFile::createNativeFile(':' + source.path()));
        setSource(m_copy && m_copy->flush() ? QUrl::fromLocalFile(m_copy->fileName()) : source);
    }

private:
    std::unique_ptr<QTemporaryFile> m_copy;
};

} // namespace vorn
