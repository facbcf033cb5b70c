/*
 * Edits a working copy of the accessory bytes and hands it over only on ConfirmButton. Open fills
 * the copy and sets the controls from it; the toggles, the gas slider and the colour buttons then
 * write straight into their own slots. CancelButton closes without calling the callback, so the
 * caller's value stays as it was. Target bytes only feed the hint properties and never reach the
 * copy.
 */
#include "blocks/editor/GetBagVal.h"

#include "app/ui/TipManager.h"

namespace vorn {
namespace {

enum Slot { Wings = 0, Jet = 1, Red = 2, Green = 3, Blue = 4, WingsLight = 5 };
constexpr std::uint8_t On = 250;

struct LightColor {
    const char* button;
    std::array<std::uint8_t, 3> bytes;
};

constexpr LightColor LightColors[] = {{"BlueBtn", {0, 141, 202}},
                                      {"OrangeBtn", {250, 153, 59}},
                                      {"RedBtn", {206, 17, 38}},
                                      {"WhiteBtn", {250, 250, 250}},
                                      {"NoneBtn", {0, 0, 0}}};

// Needs data that reaches the Blue slot, so Open resizes both values before calling this. All
// three bytes must match exactly: 250, 153, 59 gives OrangeBtn, while 250, 153, 60 gives an empty
// name.
QString ButtonOf(const Bytes& data)
{
    const auto found =
        std::ranges::find(LightColors, std::array{data[Red], data[Green], data[Blue]}, &LightColor::bytes);
    return found == std::end(LightColors) ? QString() : found->button;
}

} // namespace

void GetBagVal::Open(BagValueRequest request)
{
    TipManager::Instance().AddDisConnectDestory(this);
    BagDataEvent = std::move(request.onChosen);
    _bagData = std::move(request.current);
    // Gives each slot a byte even if the current value is shorter or empty, because the lines
    // below index without a check.
    _bagData.resize(AccessoryByteCount);

    // Any byte other than 0 counts as on, but the callback writes just 250 or 0.
    WingsToggle->Init(_bagData[Wings] != 0, [this](bool isOn) { _bagData[Wings] = isOn ? On : 0; });
    WingsLightToggle->Init(_bagData[WingsLight] != 0, [this](bool isOn) { _bagData[WingsLight] = isOn ? On : 0; });
    m_lightColors_radio_btns->Init([this](const QString& name) { ChooseColor(name); });
    m_lightColors_radio_btns->ChooseBtnNoEvent(ButtonOf(_bagData));
    SetGas(_bagData[Jet]);

    if (std::optional<Bytes>& target = request.target) {
        target->resize(AccessoryByteCount);
        SetHasTargets(true);
        SetTipWings(target->at(Wings) != 0);
        SetTipGas(target->at(Jet));
        SetTipColor(ButtonOf(*target));
        SetTipWingsLight(target->at(WingsLight) != 0);
    }
}

void GetBagVal::SlideGas(int value)
{
    _bagData[Jet] = static_cast<std::uint8_t>(value);
    // Read back from the stored byte, so that the number shown is the one the callback will get.
    SetGas(_bagData[Jet]);
}

// A name that is not in the table leaves the three colour bytes as they are.
void GetBagVal::ChooseColor(const QString& name)
{
    for (const LightColor& color : LightColors) {
        if (name == color.button)
            std::ranges::copy(color.bytes, _bagData.begin() + Red);
    }
}

void GetBagVal::BtnClick(const QString& name)
{
    if (name == "ConfirmButton" && BagDataEvent)
        BagDataEvent(_bagData);
    if (name == "ConfirmButton" || name == "CancelButton")
        Close();
}

} // namespace vorn
