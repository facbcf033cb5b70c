#pragma once

#include "engine/AppWide.h"
#include "engine/RoutineOwner.h"
#include "link/ActionUploader.h"
#include "link/BlockWalk.h"

namespace vorn {

enum class ProgramKind { Block, Manual };

/// Turns saved programs into action data, and plays them on the robot.
class BagPlayLocalActionFile : public AppWide<BagPlayLocalActionFile> {
public:
    using Build = Result<Bytes, BuildError>;
    /// Called once: with `Done` right after the play command, or with the failure that the user has been told of.
    using Callback = std::function<void(Outcome)>;

    /// A file that is gone is damaged: its index entry outlived it.
    static Build GetSHBytes(const QString& path, ProgramKind kind);
    static Build LocalBlockFile2SH(const QString& path) { return GetSHBytes(path, ProgramKind::Block); }
    static Build LocalManualFile2SH(const QString& path) { return GetSHBytes(path, ProgramKind::Manual); }
    /// The same from the text of a file.
    static Build BuildFromText(QByteArrayView text, ProgramKind kind);

    void RunBlock(const QString& path, Callback callback = {}) { Run(path, ProgramKind::Block, std::move(callback)); }
    void RunManual(const QString& path, Callback callback = {}) { Run(path, ProgramKind::Manual, std::move(callback)); }
    void Run(const QString& path, ProgramKind kind, Callback callback = {});

private:
    Routine RunAndReport(QString path, ProgramKind kind, Callback callback);
    Task<Outcome> BuildAndPlay(QString path, ProgramKind kind);

    bool m_isRunning = false;
    RoutineOwner m_routines;
};

} // namespace vorn
