/*
 * Registers the missions' panels and popups with their managers. Each popup is tied to the
 * TipManager member that later opens it: MissionProgress::Pass, for example, calls
 * ShowPassedMissionTipPanel and so brings up PassedMissonTipPanel.
 */
#include "manual/missions/MissionsFeature.h"

#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"
#include "manual/missions/ChooseGamePanel.h"
#include "manual/missions/ChooseMissionPanel.h"
#include "manual/missions/CompleteActionPanel.h"
#include "manual/missions/GetRankTipPanel.h"
#include "manual/missions/MissionDetialPanel.h"
#include "manual/missions/PassedMissonTipPanel.h"

namespace vorn {

void RegisterMissions()
{
    UIManager::Instance().Register<ChooseGamePanel, ChooseMissionPanel, MissionDetialPanel, CompleteActionPanel>();
    TipManager& tips = TipManager::Instance();
    tips.ShowPassedMissionTipPanel.Register<PassedMissonTipPanel>();
    tips.ShowPassedAllMissionTipPanel.Register<PassedAllMissionTipPanel>();
    tips.ShowGetRankTipPanel.Register<GetRankTipPanel>();
}

} // namespace vorn
