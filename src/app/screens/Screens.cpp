#include "app/screens/Screens.h"

#include "app/screens/BlueConnectPanel.h"
#include "app/screens/MainPanel.h"
#include "app/screens/PermissionListPanel.h"
#include "app/screens/PlayVideoPanel.h"
#include "app/screens/settings/SettingPanel.h"
#include "app/ui/TipManager.h"
#include "app/ui/TutorialTipPanel.h"

namespace vorn {

void RegisterScreens()
{
    UIManager::Instance().Register<MainPanel, BlueConnectPanel, SettingPanel, PlayVideoPanel>();

    TipManager& tips = TipManager::Instance();
    tips.ShowControlTutorialTipPanel.Register<TutorialTipPanel>();
    tips.ShowPermissionListPanel.Register<PermissionListPanel>();
    tips.ShowPermissionListPanelCN.Register<PermissionListPanelCN>();
}

} // namespace vorn
