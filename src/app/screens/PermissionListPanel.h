#pragma once

#include "app/ui/Overlay.h"

namespace vorn {

/// Asks for consent to the user agreement and the privacy policy.
class PermissionListPanel : public vorn::Overlay {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the overlay manager")

public:
    using Overlay::Overlay;

    Q_INVOKABLE void OnAgreeBtnClick();
    Q_INVOKABLE void OnQuitBtnClick();
    /// `index` is the link's position in the text.
    Q_INVOKABLE virtual void OnClickLink(int index);

protected:
    void Start() override;
};

/// The Chinese service's form, whose text names the two pages in the other order.
class PermissionListPanelCN : public vorn::PermissionListPanel {
    Q_OBJECT

public:
    using PermissionListPanel::PermissionListPanel;

    void OnClickLink(int index) override;
};

} // namespace vorn
