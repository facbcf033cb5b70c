#pragma once

#include "app/ui/BasePanel.h"

namespace vorn {

/// What the account forms and the Wi-Fi pages share. They have buttons of their own in place of the top bar.
class SetupPage : public vorn::BasePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel manager")

public:
    using BasePanel::BasePanel;

    void OnEnter() override;
    Q_INVOKABLE void BtnClick(const QString& name);

protected:
    /// Takes every button but "BackBtn" and "SettingBtn".
    virtual void OnButton(const QString& name) = 0;
};

} // namespace vorn
