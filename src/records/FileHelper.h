#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

/// Whole-file operations. A failure is logged and reported to the caller.
namespace vorn::FileHelper {

/// The local time as "yyyy_MM_dd_HH_mm_ss".
QString GetFileName(int secondsAhead = 0);

/// Replaces the file atomically: after a failure or a crash it still has its old content.
[[nodiscard]] bool SaveFile(const QString& path, QByteArrayView content);
[[nodiscard]] bool CreateFile(const QString& path, QByteArrayView content);
/// Writes to the first free one of name, name1, name2... and returns it. `directory` ends with its separator.
std::optional<QString> SaveFile(const QString& directory, const QString& name, const QString& suffix,
                                QByteArrayView content);
/// Moves a file to the first free name, chosen in the same way.
std::optional<QString> ReplaceFileName(const QString& oldPath, const QString& directory, const QString& name,
                                       const QString& suffix);
/// Keeps a copy of a damaged file beside it, before the file is replaced.
void SetAside(const QString& path);

/// Creates the directory if it is missing.
QStringList GetDirectoryFiles(const QString& directory, const QString& pattern);
bool CheckDir(const QString& directory);
bool isExists(const QString& path);
std::optional<QString> GetFileData(const QString& path);
std::optional<QByteArray> GetFileBytes(const QString& path);
/// Whether the file is gone afterwards.
bool DelFile(const QString& path);
[[nodiscard]] bool CopyFile(const QString& source, const QString& target);
[[nodiscard]] bool CopyFileUsingFileStream(const QString& source, const QString& target);

} // namespace vorn::FileHelper
