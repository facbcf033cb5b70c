#pragma once

#include "platform/Gallery.h"

#include <QThreadPool>

namespace vorn {

/// Each album is a folder. Destroying the gallery waits for the copies that are under way.
class FolderGallery : public Gallery {
public:
    explicit FolderGallery(QString directory) : m_directory(std::move(directory)) {}

    void SaveVideo(const QString& path, const QString& album, const QString& fileName,
                   std::function<void(bool isSaved)> onDone) override;

private:
    QString m_directory;
    QObject m_context;
    QThreadPool m_copiers;
};

} // namespace vorn
