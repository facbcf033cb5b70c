#pragma once

#include "engine/AppWide.h"
#include "link/BagPlayLocalActionFile.h"
#include "records/FileDic.h"

namespace vorn {

/// The user's saved programs: one file each, and an index of their names and types. A change that can't be written
/// is undone and reported as false.
class FileDicConfig : public AppWide<FileDicConfig> {
public:
    using Entries = KeyedList<FileInfoData>;
    using Names = KeyedList<QString>;

    /// Drops entries whose file is gone, and rebuilds a damaged index from the files present.
    explicit FileDicConfig(const QString& dataDirectory);

    static QString Extension(ProgramKind kind) { return kind == ProgramKind::Block ? ".vad" : ".mad"; }
    static QString _blcokExtension() { return Extension(ProgramKind::Block); }
    static QString _manualExtension() { return Extension(ProgramKind::Manual); }

    QString GetFilePath(ProgramKind kind, const QString& key) const;
    const Entries& GetFileDicWithActionType(ProgramKind kind) const;
    /// Display names by key.
    Names GetFileDic(ProgramKind kind) const;
    std::optional<QString> GetActionName(ProgramKind kind, const QString& key) const;
    std::optional<QString> GetFileNameKey(ProgramKind kind, const QString& name) const;

    /// Without a name the program is named after its key, the time of saving.
    [[nodiscard]] bool AddFile(ProgramKind kind, QByteArrayView text, const QString& name, ActionType type);
    /// Gives the program a new display name.
    [[nodiscard]] bool UpdateFile(ProgramKind kind, const QString& key, const QString& name);
    [[nodiscard]] bool DelFile(ProgramKind kind, const QString& key);
    [[nodiscard]] bool DelFileByShowName(ProgramKind kind, const QString& name);
    /// Replaces the content of an existing block program.
    [[nodiscard]] bool UpDateBlockFile(QByteArrayView text, const QString& key) const;
    bool SaveFileDicConfig() const;

    // The same operations, for callers that know the kind.
    QString GetBlockFilePath(const QString& key) const { return GetFilePath(Block, key); }
    Names GetBlockFileDic() const { return GetFileDic(Block); }
    const Entries& GetBlockFileDicWithActionType() const { return GetFileDicWithActionType(Block); }
    auto GetBlockActionName(const QString& key) const { return GetActionName(Block, key); }
    auto GetBlockFileNameKey(const QString& name) const { return GetFileNameKey(Block, name); }
    bool AddBlockFile(QByteArrayView text, const QString& name, ActionType type)
    {
        return AddFile(Block, text, name, type);
    }
    bool UpdateBlockFile(const QString& key, const QString& name) { return UpdateFile(Block, key, name); }
    bool DelBlockFile(const QString& key) { return DelFile(Block, key); }
    bool DelBlockFileByShowName(const QString& name) { return DelFileByShowName(Block, name); }

    QString GetManualFilePath(const QString& key) const { return GetFilePath(Manual, key); }
    Names GetManualFileDic() const { return GetFileDic(Manual); }
    const Entries& GetManualFileDicWithActionType() const { return GetFileDicWithActionType(Manual); }
    auto GetManualActionName(const QString& key) const { return GetActionName(Manual, key); }
    auto GetManualFileNameKey(const QString& name) const { return GetFileNameKey(Manual, name); }
    bool AddManualFile(QByteArrayView text, const QString& name, ActionType type)
    {
        return AddFile(Manual, text, name, type);
    }
    bool UpdateManualFile(const QString& key, const QString& name) { return UpdateFile(Manual, key, name); }
    bool DelManualFile(const QString& key) { return DelFile(Manual, key); }
    bool DelManualFileByShowName(const QString& name) { return DelFileByShowName(Manual, name); }

private:
    using enum ProgramKind;

    QString Directory(ProgramKind kind) const;
    void Rebuild(ProgramKind kind);
    bool Commit(const FileDic& changed);

    QString _fileDicConfigPath;
    QString _blockFileDir;
    QString _manualFileDir;
    FileDic _fileDic;
};

} // namespace vorn
