/*
 * Handles the menu's two buttons, both of which open the same mission list, and sets the shared
 * navigation bar on entry and on return.
 */
#include "manual/missions/ChooseGamePanel.h"

#include "app/GameManager.h"
#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"

namespace vorn {
namespace {

void SetUpNavBar()
{
    TipManager::Instance().NavBar().InitNavBarEvent({.title = "TEXT_CGP_Title", .showMusic = true});
}

} // namespace

void ChooseGamePanel::OnEnter()
{
    BasePanel::OnEnter();
    SetUpNavBar();
}

void ChooseGamePanel::OnResume()
{
    BasePanel::OnResume();
    SetUpNavBar();
}

void ChooseGamePanel::BtnClick(const QString& name)
{
    if (name == "CustomizeBtn" || name == "BlockBtn") {
        // The game is set before the list is shown. Names other than these two just make the click
        // sound.
        UIManager::Instance().SetToPanel(name == "BlockBtn" ? UIPanel::BlockGamePanel : UIPanel::ManualGamePanel);
        UIManager::Instance().ShowPanel(UIPanel::ChooseMissionPanel);
    }
    GameManager::PlayClickAudio();
}

} // namespace vorn
