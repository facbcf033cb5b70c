#include "app/screens/Screens.h"

#include "app/screens/BlueConnectPanel.h"
#include "app/screens/MainPanel.h"
#include "app/screens/PermissionListPanel.h"
#include "app/screens/settings/SettingPanel.h"
#include "app/ui/TipManager.h"

namespace vorn {

void RegisterScreens()
{
    UIManager::Instance().Register<MainPanel, BlueConnectPanel, SettingPanel>();

    TipManager& tips = TipManager::Instance();
    tips.ShowPermissionListPanel.Register<PermissionListPanel>();
    tips.ShowPermissionListPanelCN.Register<PermissionListPanelCN>();
}

} // namespace vorn
