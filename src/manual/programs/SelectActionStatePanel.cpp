#include "manual/programs/SelectActionStatePanel.h"

#include "app/ui/TipManager.h"

namespace vorn {

void SelectActionStatePanel::Init(const QString& title, const QString& confirmText, OkCall okCall,
                                  std::function<void()> cancelCall)
{
    InitDialog(title, confirmText, std::move(cancelCall));
    SetIsRack(TipManager::Instance().NavBar().RobotGroundState() <= 0);
    m_okCall = std::move(okCall);
}

void SelectActionStatePanel::Confirm()
{
    if (const OkCall call = m_okCall)
        call(IsRack() ? ActionType::Rack : ActionType::Land);
}

} // namespace vorn
