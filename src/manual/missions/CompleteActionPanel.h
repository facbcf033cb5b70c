#pragma once

#include "app/ui/BasePanel.h"

namespace vorn {

/// A screen without behaviour, which nothing opens.
class CompleteActionPanel : public vorn::BasePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel manager")

public:
    using BasePanel::BasePanel;
};

} // namespace vorn
