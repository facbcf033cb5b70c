#pragma once

#include "records/MissionRecords.h"

/// The poses that a mission asks for. Data that can't be read is logged and yields none.
namespace vorn::MissionPoses {

/// Each pose has as many values as its source lists, at most one per joint slot.
using Poses = std::vector<std::vector<int>>;

Poses OfManualMission(const MissionModel& mission);
Poses BlockMissionDataToList(const MissionModel& mission);

} // namespace vorn::MissionPoses
