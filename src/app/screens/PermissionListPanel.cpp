/*
 * Handles the consent overlay: agreeing stores the consent and then lets the home screen go on to
 * its guide, while quitting ends the app.
 */
#include "app/screens/PermissionListPanel.h"

#include "app/App.h"
#include "app/PersistentManager.h"
#include "app/screens/MainPanel.h"
#include "app/ui/OpenLink.h"
#include "app/ui/TipManager.h"

namespace vorn {

void PermissionListPanel::OnAgreeBtnClick()
{
    Close();
    PersistentManager& settings = PersistentManager::Instance();
    settings.AppSetting.AgreePolicy = true;
    settings.SaveAppSetting();
    // The consent is saved by now, whether or not there is a home screen to tell.
    if (auto* home = UIManager::Instance().GetPanel<MainPanel>())
        home->OnPermissionBack();
}

void PermissionListPanel::OnQuitBtnClick()
{
    App::System().Quit();
}

void PermissionListPanel::OnClickLink(int index)
{
    const RegionConfig& region = AppConfig::Instance().Region();
    if (index == 0 || index == 1)
        OpenLink(index == 0 ? region.UserAgreement : region.PrivacyPolicy);
}

void PermissionListPanel::Start()
{
    TipManager::Instance().NavBar().InitNavBarEvent(NavBarPanel::Look::Hidden);
}

void PermissionListPanelCN::OnClickLink(int index)
{
    Log::Info(QString::number(index));
    // Swaps 0 and 1. Any other index stays outside that pair, as 2 becomes -1, and opens nothing.
    PermissionListPanel::OnClickLink(1 - index);
}

} // namespace vorn
