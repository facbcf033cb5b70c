/*
 * Keeps a switch's state and look together, and reports presses to one handler.
 */
#include "app/ui/On_Off_Btn.h"

#include "engine/Log.h"

namespace vorn {

void On_Off_Btn::Init(bool isOn, std::function<void(bool)> onToggled)
{
    On_Off_Btn_Event = std::move(onToggled);
    SetState(isOn);
}

void On_Off_Btn::SetState(bool isOn)
{
    SetIsOn(isOn);
    SetLooksOn(isOn);
}

void On_Off_Btn::Press()
{
    const bool isOn = !IsOn();
    SetState(isOn);
    // The new state is already set, so the handler can read it or override it.
    if (On_Off_Btn_Event)
        On_Off_Btn_Event(isOn);
    Log::Info(isOn ? "开按钮按下" : "关按钮按下");
}

} // namespace vorn
