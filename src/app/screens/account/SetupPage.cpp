/*
 * Hides the top bar on entry and handles the two buttons that these pages share. Other names go to
 * the page's own OnButton, and the click sound follows in either case.
 */
#include "app/screens/account/SetupPage.h"

#include "app/GameManager.h"
#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"

namespace vorn {

void SetupPage::OnEnter()
{
    BasePanel::OnEnter();
    TipManager::Instance().NavBar().InitNavBarEvent(NavBarPanel::Look::Hidden);
}

void SetupPage::BtnClick(const QString& name)
{
    if (name == "BackBtn")
        UIManager::Instance().ClosePanel();
    else if (name == "SettingBtn")
        UIManager::Instance().ShowPanel(UIPanel::SettingPanel);
    else
        OnButton(name);
    GameManager::PlayClickAudio();
}

} // namespace vorn
