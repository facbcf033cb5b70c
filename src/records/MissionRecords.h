#pragma once

#include <QUrl>

#include <optional>
#include <vector>

namespace vorn {

struct MissionModel {
    int Index = 0;
    /// Text key of the name; also the game's name on the leaderboard.
    QString GameKeyName;
    /// The robot sounds that passing unlocks.
    std::vector<QString> AudioKeyNames;
    QString BgAudioName;
    QUrl Cover;
    /// Lines of joint values, or the answer as a saved block program.
    QString MissionData;
    bool IsUseTipModel = false;
};

/// What the user has achieved in one mission. A mission is open as soon as it has a record.
struct OneGradeModel {
    int Index = 0;
    bool IsDone = false;
    std::optional<std::vector<QString>> AudioKeyNames;
    /// Milliseconds.
    qint64 DoneUseTime = 0;
    std::optional<QString> Username;

    static void Fields(auto& self, auto&& field)
    {
        field("Index", self.Index);
        field("IsDone", self.IsDone);
        field("AudioKeyNames", self.AudioKeyNames);
        field("DoneUseTime", self.DoneUseTime);
        field("Username", self.Username);
    }
};

} // namespace vorn
