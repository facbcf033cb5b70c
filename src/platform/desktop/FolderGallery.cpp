#include "platform/desktop/FolderGallery.h"

#include "engine/Log.h"
#include "platform/desktop/Later.h"

#include <QDir>
#include <QSaveFile>

namespace vorn {
namespace {

constexpr qint64 PieceBytes = 1 << 20;

/// The album shows the whole video or nothing of it.
bool Copy(QFile& source, const QString& path)
{
    QSaveFile target(path);
    bool isWhole = source.isOpen() && QFileInfo(path).dir().mkpath(".") && target.open(QIODevice::WriteOnly);
    while (isWhole && !source.atEnd()) {
        const QByteArray piece = source.read(PieceBytes);
        isWhole = !piece.isEmpty() && target.write(piece) == piece.size();
    }
    if (isWhole && target.flush() && target.commit())
        return true;
    Log::Error(QString("Can't copy %1 to %2: %3")
                   .arg(source.fileName(), path, source.error() ? source.errorString() : target.errorString()));
    return false;
}

} // namespace

void FolderGallery::SaveVideo(const QString& path, const QString& album, const QString& fileName,
                              std::function<void(bool isSaved)> onDone)
{
    // Opened now, the file stays readable even if it is deleted during the copy.
    const auto source = std::make_shared<QFile>(path);
    source->open(QIODevice::ReadOnly);
    m_copiers.start([this, source, target = m_directory + '/' + album + '/' + fileName, onDone] {
        Later(m_context, std::bind_front(onDone, Copy(*source, target)));
    });
}

} // namespace vorn
