#include "manual/missions/ChooseMissionPanel.h"

#include "app/ui/TipManager.h"
#include "manual/missions/MissionCatalogue.h"
#include "manual/missions/MissionProgress.h"

namespace vorn {
namespace {

bool IsManual()
{
    return MissionProgress::ChosenKind() == ProgramKind::Manual;
}

void SetUpNavBar()
{
    TipManager::Instance().NavBar().InitNavBarEvent(
        {.title = IsManual() ? "TEXT_CMP_Manual_Title" : "TEXT_CMP_Block_Title", .showMusic = true});
}

} // namespace

void ChooseMissionPanel::OnEnter()
{
    m_manualScroll->InstantiateManualItems(MissionCatalogue::Missions(ProgramKind::Manual));
    m_blockScroll->InstantiateBlockItems(MissionCatalogue::Missions(ProgramKind::Block));
    if (IsManual())
        m_manualScroll->CheckManualMissionInfo();
    else
        m_blockScroll->CheckBlockMissionInfo();
    m_manualScroll->SetActive(IsManual());
    m_blockScroll->SetActive(!IsManual());
    // Last, so that the template first appears with one game's cards, and the other's are made when first chosen.
    BasePanel::OnEnter();
    SetUpNavBar();
}

void ChooseMissionPanel::OnResume()
{
    BasePanel::OnResume();
    SetUpNavBar();
}

} // namespace vorn
