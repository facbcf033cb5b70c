/*
 * Sends a command for each change of the jet pack's switches and for each light colour chosen. The
 * vapour trail also has a time limit: switching it on sets a shared countdown and shows the water
 * tip for a short while. Both timers run on this object's own routine owner, so leaving the screen
 * doesn't stop them.
 */
#include "actions/control/JetPackControls.h"

#include "actions/control/ControlCommand.h"
#include "engine/Log.h"

namespace vorn {
namespace {

constexpr std::uint8_t Off = 0;
constexpr std::uint8_t FullyOn = 250;
constexpr std::uint8_t GasOn = 70;
constexpr int GasSeconds = 10;
constexpr double WaterTipsSeconds = 2.2;

const std::map<QString, Bytes> LightColors{
    {"BlueBtn", {0, 141, 202}},    {"OrangeBtn", {250, 153, 59}}, {"RedBtn", {206, 17, 38}},
    {"WhiteBtn", {250, 250, 250}}, {"NoneBtn", {0, 0, 0}},
};

} // namespace

JetPackControls::JetPackControls(QObject* parent) : QObject(parent)
{
    WingsToggle->Init(false, std::bind_front(&JetPackControls::OnWingsToggleChanged, this));
    WingsLightToggle->Init(true, std::bind_front(&JetPackControls::OnWingsLightToggleChanged, this));
    GasToggle->Init(false, std::bind_front(&JetPackControls::OnGasToggleChanged, this));
    m_lightColors_radio_btns->Init(std::bind_front(&JetPackControls::LightColorsChoose, this));
}

void JetPackControls::ShowDefaults()
{
    WingsLightToggle->SetState(true);
    WingsToggle->SetState(false);
    // A trail that is still running keeps its switch on, or its countdown would never turn it off.
    if (!m_gasCountdown.IsRunning())
        GasToggle->SetState(false);
    // The variant without an event marks the button without going through LightColorsChoose, which
    // would send a command.
    m_lightColors_radio_btns->ChooseBtnNoEvent("BlueBtn");
}

void JetPackControls::OnWingsToggleChanged(bool on)
{
    SendAndPause(CommandType::SetWings, {on ? FullyOn : Off});
    Log::Info(on ? "机翼开" : "机翼关");
}

void JetPackControls::OnWingsLightToggleChanged(bool on)
{
    SendAndPause(CommandType::SetWingsLight, {on ? FullyOn : Off});
    Log::Info(on ? "航行灯光开" : "航行灯光关");
}

void JetPackControls::OnGasToggleChanged(bool on)
{
    SendAndPause(CommandType::SetGasLight, {on ? GasOn : Off});
    Log::Info(on ? "喷射轨迹开" : "喷射轨迹关");
    if (!on)
        return;
    // Switching on again during a countdown refills it and starts no second one. Switched on at 0
    // seconds and again at 6, the trail is due to go off at about 16, not at 10.
    timer = GasSeconds;
    if (!m_gasCountdown.IsRunning())
        m_gasCountdown = m_routines.Start(SwitchGasOffInTime());
    SetShowsWaterTips(true);
    // The earlier ending must be stopped, or it would hide the renewed tip too soon.
    m_waterTipsEnd.Stop();
    m_waterTipsEnd = m_routines.After(WaterTipsSeconds, [this] { SetShowsWaterTips(false); });
}

void JetPackControls::LightColorsChoose(const QString& name)
{
    Log::Info(name);
    // A name without an entry in the table sends nothing.
    if (const auto color = LightColors.find(name); color != LightColors.end())
        SendAndPause(CommandType::SetLight, color->second);
}

Routine JetPackControls::SwitchGasOffInTime()
{
    while (timer > 0) {
        --timer;
        co_await Seconds(1);
    }
    // The user may have switched the trail off already, as that doesn't stop the countdown.
    if (GasToggle->GetOn_Off()) {
        GasToggle->SetOff();
        Log::Info("关闭了gas");
    }
}

} // namespace vorn
