#pragma once

#include "link/BagPlayLocalActionFile.h"
#include "records/MissionRecords.h"

/// The missions that are built into the app. data/README.md describes their files.
namespace vorn::MissionCatalogue {

inline constexpr int MissionCount = 10;

/// In the order of their `Index`. A mission whose file can't be read has no `MissionData`.
const std::vector<MissionModel>& Missions(ProgramKind kind);

} // namespace vorn::MissionCatalogue
