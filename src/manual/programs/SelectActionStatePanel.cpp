/*
 * Offers ground or stand, preselected from the robot's state, and passes the choice to the OK
 * callback.
 */
#include "manual/programs/SelectActionStatePanel.h"

#include "app/ui/TipManager.h"

namespace vorn {

void SelectActionStatePanel::Init(const QString& title, const QString& confirmText, TypeHandler okCall,
                                  std::function<void()> cancelCall)
{
    InitDialog(title, confirmText, std::move(cancelCall));
    // A state of 0 or below preselects the stand, a positive one the ground.
    SetIsRack(TipManager::Instance().NavBar().RobotGroundState() <= 0);
    OkCall = std::move(okCall);
}

void SelectActionStatePanel::Confirm()
{
    if (const TypeHandler call = OkCall)
        call(IsRack() ? ActionType::Rack : ActionType::Land);
}

} // namespace vorn
