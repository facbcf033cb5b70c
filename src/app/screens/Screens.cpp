/*
 * Registers each screen and overlay type with the manager that shows it: whole panels with
 * UIManager, and overlays with the TipManager request that opens them.
 */
#include "app/screens/Screens.h"

#include "app/screens/BlueConnectPanel.h"
#include "app/screens/MainPanel.h"
#include "app/screens/NotificationTipPanel.h"
#include "app/screens/PermissionListPanel.h"
#include "app/screens/PlayVideoPanel.h"
#include "app/screens/TeachVideoTipPanel.h"
#include "app/screens/account/AccountForms.h"
#include "app/screens/account/WifiPages.h"
#include "app/screens/settings/SettingPanel.h"
#include "app/ui/TipManager.h"
#include "app/ui/TipPanel.h"
#include "app/ui/TutorialTipPanel.h"

namespace vorn {

void RegisterScreens()
{
    UIManager& panels = UIManager::Instance();
    panels.Register<MainPanel, BlueConnectPanel, SettingPanel, PlayVideoPanel, TipPanel>();
    // LoginAndSignUpPanel is the message box that a form looks up by type when its entry has a
    // fault.
    panels.Register<LoginPanel, SignUpPanel, LoginAndSignUpPanel>();
    panels.Register<WifiConfigurationPanel, SelectYourRobotPanel, ConnectToWifiPanel, LoadingPanel>();

    TipManager& tips = TipManager::Instance();
    tips.ShowControlTutorialTipPanel.Register<TutorialTipPanel>();
    tips.ShowTeachVideoTipPanel.Register<TeachVideoTipPanel>();
    tips.ShowNotificationTipPanel.Register<NotificationTipPanel>();
    // The two consent forms have a request each, and MainPanel picks one by the service's region.
    tips.ShowPermissionListPanel.Register<PermissionListPanel>();
    tips.ShowPermissionListPanelCN.Register<PermissionListPanelCN>();
}

} // namespace vorn
