#include "app/screens/account/WifiPages.h"

#include "app/ui/UIManager.h"

namespace vorn {

void WifiConfigurationPanel::OnButton(const QString& name)
{
    if (name == "NextBtn")
        UIManager::Instance().ShowPanel(UIPanel::SelectYourRobotPanel);
}

void SelectYourRobotPanel::OnButton(const QString& name)
{
    if (name == "NextBtn")
        UIManager::Instance().ShowPanel(UIPanel::ConnectToWifiPanel);
}

void ConnectToWifiPanel::OnButton(const QString& name)
{
    if (name != "WifiStartBtn")
        return;
    // The three pages and the two screens that led to them.
    for (int closed = 0; closed < 5; ++closed)
        UIManager::Instance().ClosePanel();
}

} // namespace vorn
