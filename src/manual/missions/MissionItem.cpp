/*
 * Fills a mission's card and leads from it to the preview or the rank popup. Both ways ask for the
 * chosen kind when they are called, so the card stores none of its own.
 */
#include "manual/missions/MissionItem.h"

#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"
#include "engine/Log.h"
#include "i18n/LanguageDataManager.h"
#include "manual/missions/MissionDetialPanel.h"
#include "manual/missions/MissionProgress.h"

namespace vorn {

void MissionItem::SetItemInfo(const MissionModel& mission)
{
    m_mission = mission;
    SetGameKeyName(mission.GameKeyName);
    SetTitle(NumberText(mission.Index));
    SetCover(mission.Cover);
    // Must follow SetGameKeyName, because the texts are looked up by that key.
    SetNormalTextView();
}

void MissionItem::SetNormalTextView()
{
    SetName(LanguageDataManager::GetUIValue(GameKeyName()));
    SetDescription(LanguageDataManager::GetUIValue(GameKeyName() + "_Desc"));
}

void MissionItem::OpenDetail() const
{
    if (Locked())
        return Log::Info("当前关卡未解锁");
    auto* detail = qobject_cast<MissionDetialPanel*>(UIManager::Instance().GetPanel(UIPanel::MissionDetialPanel));
    if (!detail)
        return Log::Info("查找不到");
    const bool isManual = MissionProgress::ChosenKind() == ProgramKind::Manual;
    // The kind picks the parser for MissionData: lines of numbers or a JSON block program. The
    // preview opens only if the parser yields a pose.
    if (isManual ? detail->SetManualMissionData(m_mission) : detail->SetBlockMissionData(m_mission))
        UIManager::Instance().ShowPanel(UIPanel::MissionDetialPanel);
}

void MissionItem::OpenGrade() const
{
    const ProgramKind kind = MissionProgress::ChosenKind();
    const OneGradeModel* grade = MissionProgress::FindGrade(kind, m_mission.Index);
    // Without a grade the mission is locked, so not even the toast about a missing pass applies.
    if (!grade)
        return;
    if (grade->IsDone)
        TipManager::Instance().ShowGetRankTipPanel(GameKeyName(), m_mission.Index, kind);
    else
        Toast("TEXT_CMP_UnPassMission");
}

void MissionItem::SetMarks(bool locked, bool passed)
{
    SetLocked(locked);
    SetPassed(passed);
}

} // namespace vorn
