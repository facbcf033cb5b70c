#pragma once

#include "engine/AppWide.h"
#include "engine/Bytes.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "link/CommandType.h"
#include "link/Outcome.h"

namespace vorn {

class BLEController;

inline const QString RunningActionTempPath = "CacheAction/VisualEditorTemp.sh";
inline const QString RunningManualActionTempPath = "CacheAction/ManualEditorTemp.sh";

/// How one user of the uploader differs from the others. Times are in seconds.
struct UploadPlan {
    QString robotPath;
    double createTimeout = 10;
    double pieceTimeout = 3;
    /// How often one command is sent before the upload gives up; without a bound, for as long as the link holds.
    std::optional<int> maxSends;
    /// The pause between the last piece and the play command.
    double settleTime = 0;

    QString nameInLog = robotPath;
    QString createdLogLine = "创建文件完成:";
    bool logsContent = false;
    /// Whether the last line names the number of bytes written too.
    bool logsTotal = true;

    static UploadPlan ForBlockProgram();
    static UploadPlan ForManualProgram(const QString& robotPath = RunningManualActionTempPath);
};

/// Writes a file onto the robot: create, then pieces of 65 bytes, each acknowledged. Acknowledgements don't say what
/// they answer, so only one upload runs at a time. Stopping the routine that awaits an upload ends it.
class ActionUploader : public AppWide<ActionUploader> {
public:
    static constexpr std::size_t OnePiceLength = 65;

    explicit ActionUploader(BLEController& link) : m_link(link) {}

    Task<Outcome> Upload(UploadPlan plan, Bytes data);
    /// Plays the file only if all of it has arrived.
    Task<Outcome> UploadAndPlay(UploadPlan plan, Bytes data);

private:
    Task<Outcome> SendUntilAcknowledged(CommandType type, Bytes payload, Event<>* acknowledgement, double timeout,
                                        std::optional<int> maxSends);

    BLEController& m_link;
    bool m_isUploading = false;
};

} // namespace vorn
