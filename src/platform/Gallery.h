#pragma once

#include <QString>

#include <functional>

namespace vorn {

/// Where the user keeps pictures and videos.
class Gallery {
public:
    virtual ~Gallery() = default;

    /// Copies the file, which may be deleted as soon as this returns. Answers later, once the copy is whole.
    virtual void SaveVideo(const QString& path, const QString& album, const QString& fileName,
                           std::function<void(bool isSaved)> onDone) = 0;
};

} // namespace vorn
