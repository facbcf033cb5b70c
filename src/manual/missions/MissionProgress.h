#pragma once

#include "link/BagPlayLocalActionFile.h"
#include "records/MissionRecords.h"

/// The user's way through the missions, as the game save holds it.
namespace vorn::MissionProgress {

/// The game that was chosen in the missions menu.
ProgramKind ChosenKind();

std::vector<OneGradeModel>& Grades(ProgramKind kind);
/// Null while the mission is locked.
OneGradeModel* FindGrade(ProgramKind kind, int index);

/// Stores a pass, with the sounds that it unlocks, and opens the passed popup. The game then closes itself.
void Pass(const MissionModel& mission, qint64 milliseconds, ProgramKind kind);

} // namespace vorn::MissionProgress
