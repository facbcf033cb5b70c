#pragma once

#include "app/ui/BasePanel.h"

namespace vorn {

/// The menu that leads to the missions of either game.
class ChooseGamePanel : public vorn::BasePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel manager")

public:
    using BasePanel::BasePanel;

    void OnEnter() override;
    void OnResume() override;
    Q_INVOKABLE void BtnClick(const QString& name);
};

} // namespace vorn
