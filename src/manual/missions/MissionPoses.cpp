/*
 * Turns a mission's text into joint poses, from lines of numbers or from a block program. Both
 * readers are all or nothing: any failure goes through Unreadable, which logs it and returns an
 * empty list.
 */
#include "manual/missions/MissionPoses.h"

#include "engine/Log.h"
#include "link/BlockWalk.h"
#include "records/JsonHelper.h"

namespace vorn::MissionPoses {
namespace {

Poses Unreadable(const MissionModel& mission, const QString& reason)
{
    Log::Error(QString("The data of mission %1 can't be read: %2").arg(mission.GameKeyName, reason));
    return {};
}

} // namespace

Poses OfManualMission(const MissionModel& mission)
{
    Poses poses;
    // Line ends of every style work, because the empty parts are skipped: "10,20\r\n30,40" gives
    // the poses {10, 20} and {30, 40}.
    for (const QString& line : QString(mission.MissionData).replace('\r', '\n').split('\n', Qt::SkipEmptyParts)) {
        std::vector<int>& pose = poses.emplace_back();
        for (const QString& piece : line.split(',')) {
            bool isNumber = false;
            pose.push_back(piece.toInt(&isNumber));
            // Checked after the value is added, so exactly JointSlotCount values still pass. An
            // empty piece, as in "10,,20", is no number and rejects the mission.
            if (!isNumber || pose.size() > JointSlotCount)
                return Unreadable(mission, line);
        }
    }
    return poses.empty() ? Unreadable(mission, "it has no pose") : poses;
}

Poses BlockMissionDataToList(const MissionModel& mission)
{
    const auto answer = JsonHelper::FormJosn<SaveVisualEditorDatas>(mission.MissionData.toUtf8());
    if (!answer)
        return Unreadable(mission, "it is no block program");
    const auto frames = WalkBlockProgram(*answer, ClosingPose::Omit);
    if (!frames)
        return Unreadable(mission, frames.Error().reason);
    Poses poses;
    for (const VisualActionData& frame : *frames)
        poses.emplace_back(frame.JointsData.begin(), frame.JointsData.end());
    return poses.empty() ? Unreadable(mission, "it has no pose") : poses;
}

} // namespace vorn::MissionPoses
