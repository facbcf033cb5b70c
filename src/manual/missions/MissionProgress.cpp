/*
 * Reads and updates the grades in the game save, which holds one list per kind of game.
 */
#include "manual/missions/MissionProgress.h"

#include "app/PersistentManager.h"
#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"

namespace vorn::MissionProgress {

ProgramKind ChosenKind()
{
    return UIManager::Instance().GetToPanel() == UIPanel::ManualGamePanel ? ProgramKind::Manual : ProgramKind::Block;
}

std::vector<OneGradeModel>& Grades(ProgramKind kind)
{
    GameSaveData& save = PersistentManager::Instance().GameSaveData;
    return kind == ProgramKind::Manual ? save.ManualGameSave : save.BlockGameSave;
}

// Matches the stored Index, not the position in the list. The pointer leads into the save's own
// vector, so it must not be kept while grades are added or removed.
OneGradeModel* FindGrade(ProgramKind kind, int index)
{
    std::vector<OneGradeModel>& grades = Grades(kind);
    const auto found = std::ranges::find(grades, index, &OneGradeModel::Index);
    return found == grades.end() ? nullptr : &*found;
}

void Pass(const MissionModel& mission, qint64 milliseconds, ProgramKind kind)
{
    if (OneGradeModel* grade = FindGrade(kind, mission.Index)) {
        grade->IsDone = true;
        // A repeated pass replaces the earlier time. The popup below opens even if there is no
        // grade or saving fails.
        grade->DoneUseTime = milliseconds;
        grade->AudioKeyNames = mission.AudioKeyNames;
        if (!PersistentManager::Instance().SaveGameSaveData())
            Toast("TEXT_SaveFailed");
    }
    TipManager::Instance().ShowPassedMissionTipPanel(mission, milliseconds, kind);
}

} // namespace vorn::MissionProgress
