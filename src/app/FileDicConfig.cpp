/*
 * Keeps each saved program in its own file and lists them in a JSON index that maps a key to a
 * display name and a type flag. Lookups read the index in memory. Adding, renaming and deleting
 * change a copy of it and hand that to Commit, which writes it to disk or restores the old one.
 * Replacing a block program's text leaves the index alone.
 */
#include "app/FileDicConfig.h"

#include "records/FileHelper.h"

#include <QFileInfo>

namespace vorn {
namespace {

// The deduced parameter lets one function serve both uses: a const index gives const entries, a
// mutable one gives entries that can be changed.
auto& EntriesOf(auto& index, ProgramKind kind)
{
    return kind == ProgramKind::Block ? index.BlockFileDic : index.ManualFileDic;
}

} // namespace

FileDicConfig::FileDicConfig(const QString& dataDirectory)
    : _fileDicConfigPath(dataDirectory + "/FileDicConfig.txt"),
      _blockFileDir(dataDirectory + "/block"),
      _manualFileDir(dataDirectory + "/manual")
{
    // Starts as an empty index, so a missing index file counts as a new store. Only a file that
    // can't be parsed leaves `stored` without a value and leads to Rebuild below.
    std::optional<FileDic> stored = FileDic();
    if (FileHelper::isExists(_fileDicConfigPath))
        stored = JsonHelper::FormJosn<FileDic>(FileHelper::GetFileBytes(_fileDicConfigPath).value_or(""));
    if (stored)
        _fileDic = *stored;
    else
        FileHelper::SetAside(_fileDicConfigPath);

    for (const ProgramKind kind : {ProgramKind::Block, ProgramKind::Manual}) {
        FileHelper::CheckDir(Directory(kind));
        if (!stored)
            Rebuild(kind);
        // A key with a slash would let a delete reach outside the store.
        std::erase_if(EntriesOf(_fileDic, kind), [&](const auto& entry) {
            return entry.first.contains('/') || !FileHelper::isExists(GetFilePath(kind, entry.first));
        });
    }
    SaveFileDicConfig();
}

QString FileDicConfig::GetFilePath(ProgramKind kind, const QString& key) const
{
    return Directory(kind) + '/' + key + Extension(kind);
}

const FileDicConfig::Entries& FileDicConfig::GetFileDicWithActionType(ProgramKind kind) const
{
    return EntriesOf(_fileDic, kind);
}

FileDicConfig::Names FileDicConfig::GetFileDic(ProgramKind kind) const
{
    Names names;
    for (const auto& [key, info] : EntriesOf(_fileDic, kind))
        names.emplace_back(key, info.fileName);
    return names;
}

std::optional<QString> FileDicConfig::GetActionName(ProgramKind kind, const QString& key) const
{
    const Entries& entries = EntriesOf(_fileDic, kind);
    const auto entry = entries.Find(key);
    return entry != entries.end() ? std::optional(entry->second.fileName) : std::nullopt;
}

// Names needn't be unique, as neither AddFile nor UpdateFile checks them. The first entry in index
// order wins.
std::optional<QString> FileDicConfig::GetFileNameKey(ProgramKind kind, const QString& name) const
{
    for (const auto& [key, info] : EntriesOf(_fileDic, kind)) {
        if (info.fileName == name)
            return key;
    }
    return std::nullopt;
}

bool FileDicConfig::AddFile(ProgramKind kind, QByteArrayView text, const QString& name, ActionType type)
{
    QString key = FileHelper::GetFileName();
    // A key must be free both on disk and in the index. If the first one is taken, GetFileName is
    // asked with 1, then 2 and so on, until both tests pass.
    for (int secondsAhead = 1; FileHelper::isExists(GetFilePath(kind, key)) || GetActionName(kind, key); ++secondsAhead)
        key = FileHelper::GetFileName(secondsAhead);

    // The file comes first, so that the index never names a program that isn't there.
    const QString path = GetFilePath(kind, key);
    if (!FileHelper::SaveFile(path, text))
        return false;
    FileDic changed = _fileDic;
    EntriesOf(changed, kind).emplace_back(key, FileInfoData{name.isEmpty() ? key : name, type == ActionType::Land});
    if (Commit(changed))
        return true;
    FileHelper::DelFile(path);
    return false;
}

bool FileDicConfig::UpdateFile(ProgramKind kind, const QString& key, const QString& name)
{
    if (!GetActionName(kind, key))
        return false;
    FileDic changed = _fileDic;
    EntriesOf(changed, kind).Find(key)->second.fileName = name;
    return Commit(changed);
}

// The index is written before the file is deleted, so a failed write leaves both as they were. An
// unknown key still returns true if the write succeeds, but then no file is touched.
bool FileDicConfig::DelFile(ProgramKind kind, const QString& key)
{
    const QString path = GetFilePath(kind, key);
    FileDic changed = _fileDic;
    const auto removed = std::erase_if(EntriesOf(changed, kind), [&](const auto& entry) { return entry.first == key; });
    if (!Commit(changed))
        return false;
    if (removed > 0)
        FileHelper::DelFile(path);
    return true;
}

// With two programs of the same name, one call deletes just the first. An unknown name changes
// nothing and reports whether the index could be written.
bool FileDicConfig::DelFileByShowName(ProgramKind kind, const QString& name)
{
    const std::optional<QString> key = GetFileNameKey(kind, name);
    return key ? DelFile(kind, *key) : SaveFileDicConfig();
}

bool FileDicConfig::UpDateBlockFile(QByteArrayView text, const QString& key) const
{
    const QString path = GetFilePath(ProgramKind::Block, key);
    return FileHelper::isExists(path) && FileHelper::SaveFile(path, text);
}

bool FileDicConfig::SaveFileDicConfig() const
{
    return FileHelper::SaveFile(_fileDicConfigPath, JsonHelper::ToJson(_fileDic));
}

QString FileDicConfig::Directory(ProgramKind kind) const
{
    return kind == ProgramKind::Block ? _blockFileDir : _manualFileDir;
}

void FileDicConfig::Rebuild(ProgramKind kind)
{
    // The types are lost. Flight is the safe guess: such a program asks before it plays on the ground.
    for (const QString& path : FileHelper::GetDirectoryFiles(Directory(kind), '*' + Extension(kind))) {
        const QString key = QFileInfo(path).completeBaseName();
        EntriesOf(_fileDic, kind).emplace_back(key, FileInfoData{key, 0});
    }
}

// SaveFileDicConfig writes the member, so the change is swapped in before the save and swapped out
// again on failure. `changed` must be a separate copy, because the exchange moves the old index
// out before it assigns.
bool FileDicConfig::Commit(const FileDic& changed)
{
    const FileDic before = std::exchange(_fileDic, changed);
    if (SaveFileDicConfig())
        return true;
    _fileDic = before;
    return false;
}

} // namespace vorn
