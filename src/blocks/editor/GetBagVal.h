#pragma once

#include "app/ui/On_Off_Btn.h"
#include "app/ui/Overlay.h"
#include "app/ui/OverlayRequests.h"
#include "app/ui/Radio_Btns.h"

namespace vorn {

/// Edits the six bytes of the accessory pack, and can show target values beside them.
class GetBagVal : public vorn::Overlay {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the overlay manager")
    Q_PROPERTY(vorn::On_Off_Btn* wingsToggle MEMBER WingsToggle CONSTANT)
    Q_PROPERTY(vorn::On_Off_Btn* wingsLightToggle MEMBER WingsLightToggle CONSTANT)
    Q_PROPERTY(vorn::Radio_Btns* lightColors MEMBER m_lightColors_radio_btns CONSTANT)
    VORN_PROPERTY(int, gas, Gas, 0)
    VORN_PROPERTY(bool, hasTargets, HasTargets, false)
    VORN_PROPERTY(bool, tipWings, TipWings, false)
    VORN_PROPERTY(bool, tipWingsLight, TipWingsLight, false)
    VORN_PROPERTY(int, tipGas, TipGas, 0)
    /// The name of the colour's button; empty if the target is none of the colours.
    VORN_PROPERTY(QString, tipColor, TipColor, {})

public:
    using Overlay::Overlay;

    void Open(BagValueRequest request);
    Q_INVOKABLE void SlideGas(int value);
    Q_INVOKABLE void BtnClick(const QString& name);

private:
    void ChooseColor(const QString& name);

    On_Off_Btn* WingsToggle = new On_Off_Btn(this);
    On_Off_Btn* WingsLightToggle = new On_Off_Btn(this);
    Radio_Btns* m_lightColors_radio_btns = new Radio_Btns(this);
    std::function<void(const Bytes&)> BagDataEvent;
    Bytes _bagData;
};

} // namespace vorn
