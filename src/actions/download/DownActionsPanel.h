#pragma once

#include "app/ui/BasePanel.h"

namespace vorn {

/// A bare screen with a back button. Nothing opens it yet.
class DownActionsPanel : public vorn::BasePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel manager")

public:
    using BasePanel::BasePanel;

    Q_INVOKABLE void BtnClick(const QString& name);
};

} // namespace vorn
