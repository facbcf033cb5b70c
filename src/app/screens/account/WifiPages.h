/*
 * Declares the Wi-Fi set-up pages, which add to SetupPage only the handling of their own buttons.
 */
#pragma once

#include "app/screens/account/SetupPage.h"

namespace vorn {

// The three pages of the Wi-Fi set-up, in their order.

class WifiConfigurationPanel : public vorn::SetupPage {
    Q_OBJECT

public:
    using SetupPage::SetupPage;

protected:
    void OnButton(const QString& name) override;
};

class SelectYourRobotPanel : public vorn::SetupPage {
    Q_OBJECT

public:
    using SetupPage::SetupPage;

protected:
    void OnButton(const QString& name) override;
};

class ConnectToWifiPanel : public vorn::SetupPage {
    Q_OBJECT

public:
    using SetupPage::SetupPage;

protected:
    // Closes a fixed number of panels, so it depends on the pages having been opened one after
    // another.
    void OnButton(const QString& name) override;
};

class LoadingPanel : public vorn::BasePanel {
    Q_OBJECT

public:
    using BasePanel::BasePanel;
};

} // namespace vorn
