/*
 * Reads, writes, copies and renames complete files through Qt. Content is written by way of
 * QSaveFile, which collects it in a temporary file and puts that in the target's place only on
 * commit. Operations that pick a new name ask FreeName for an unused one first. Fail logs the
 * device's message and returns false, which lets a condition end in a call to it.
 */
#include "records/FileHelper.h"

#include "engine/Clock.h"
#include "engine/Log.h"

#include <QDir>
#include <QSaveFile>

namespace vorn::FileHelper {
namespace {

bool Fail(const QFileDevice& file)
{
    Log::Error(file.fileName() + ": " + file.errorString());
    return false;
}

bool Write(QSaveFile& file, QByteArrayView content)
{
    // A short write counts as a failure, as does the -1 that write gives on an error.
    return file.write(content.data(), content.size()) == content.size();
}

// `commit` alone does not notice that the last buffered bytes found no room.
bool Commit(QSaveFile& file)
{
    return (file.flush() && file.commit()) || Fail(file);
}

// Holds at most pieceSize bytes at a time, whatever the size of the file. An early return leaves
// the target as it was, since nothing has been committed.
bool Copy(const QString& sourcePath, const QString& targetPath, qint64 pieceSize)
{
    QFile source(sourcePath);
    QSaveFile target(targetPath);
    if (!source.open(QIODevice::ReadOnly))
        return Fail(source);
    if (!target.open(QIODevice::WriteOnly))
        return Fail(target);
    while (!source.atEnd()) {
        const QByteArray piece = source.read(pieceSize);
        // Before the end of the source an empty piece means a failed read; without this return the
        // loop would not end.
        if (piece.isEmpty())
            return Fail(source);
        if (!Write(target, piece))
            return Fail(target);
    }
    return Commit(target);
}

QString FreeName(const QString& directory, const QString& name, const QString& suffix)
{
    // With a.txt and a1.txt present, the name "a" and suffix ".txt" give "a2".
    QString candidate = name;
    for (int number = 1; QFile::exists(directory + candidate + suffix); ++number)
        candidate = name + QString::number(number);
    return candidate;
}

} // namespace

QString GetFileName(int secondsAhead)
{
    return Clock::WallTime().addSecs(secondsAhead).toString("yyyy_MM_dd_HH_mm_ss");
}

bool SaveFile(const QString& path, QByteArrayView content)
{
    QSaveFile file(path);
    // The && binds tighter than the ?:, so a failed open and a short write both go to Fail.
    return file.open(QIODevice::WriteOnly) && Write(file, content) ? Commit(file) : Fail(file);
}

bool CreateFile(const QString& path, QByteArrayView content)
{
    return SaveFile(path, content);
}

std::optional<QString> SaveFile(const QString& directory, const QString& name, const QString& suffix,
                                QByteArrayView content)
{
    const QString freeName = FreeName(directory, name, suffix);
    return SaveFile(directory + freeName + suffix, content) ? std::optional(freeName) : std::nullopt;
}

std::optional<QString> ReplaceFileName(const QString& oldPath, const QString& directory, const QString& name,
                                       const QString& suffix)
{
    const QString freeName = FreeName(directory, name, suffix);
    QFile file(oldPath);
    // QFile::rename refuses an existing target, so a file that turned up after FreeName looked is
    // not overwritten.
    return file.rename(directory + freeName + suffix) || Fail(file) ? std::optional(freeName) : std::nullopt;
}

void SetAside(const QString& path)
{
    // The whole path serves as the name, so further copies become x.damaged1, x.damaged2 and
    // earlier ones stay.
    const QString copy = FreeName({}, path + ".damaged", {});
    // What can't be read can't be copied either.
    if (GetFileBytes(path) ? CopyFile(path, copy) : QFile::rename(path, copy))
        Log::Warning(path + " is damaged; a copy is kept as " + copy);
}

QStringList GetDirectoryFiles(const QString& directory, const QString& pattern)
{
    // If the directory can't be created, that is logged and the list comes out empty.
    CheckDir(directory);
    QStringList paths;
    for (const QFileInfo& file : QDir(directory).entryInfoList({pattern}, QDir::Files, QDir::Name))
        paths << file.filePath();
    return paths;
}

bool CheckDir(const QString& directory)
{
    // mkpath creates missing parents too and succeeds if the directory is already there.
    if (QDir().mkpath(directory))
        return true;
    Log::Error(directory + ": the directory can't be created");
    return false;
}

bool isExists(const QString& path)
{
    // False for a directory, whereas FreeName treats a directory's name as taken.
    return QFileInfo(path).isFile();
}

std::optional<QString> GetFileData(const QString& path)
{
    const std::optional<QByteArray> bytes = GetFileBytes(path);
    return bytes ? std::optional(QString::fromUtf8(*bytes)) : std::nullopt;
}

std::optional<QByteArray> GetFileBytes(const QString& path)
{
    QFile file(path);
    // An empty file and a failed read can both give empty content, so the file's error state
    // decides between empty bytes and nothing.
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    return file.error() == QFile::NoError || Fail(file) ? std::optional(content) : std::nullopt;
}

bool DelFile(const QString& path)
{
    QFile file(path);
    return !file.exists() || file.remove() || Fail(file);
}

bool CopyFile(const QString& source, const QString& target)
{
    return Copy(source, target, 1 << 20);
}

bool CopyFileUsingFileStream(const QString& source, const QString& target)
{
    if (isExists(source))
        return Copy(source, target, 1024);
    Log::Info("文件");
    return false;
}

} // namespace vorn::FileHelper
