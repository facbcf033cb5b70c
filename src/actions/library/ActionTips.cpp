/*
 * Opens and closes the library's two tips through TipManager and runs the accessory tip's confirm
 * handler.
 */
#include "actions/library/ActionTips.h"

#include "actions/library/ActionPartData.h"
#include "app/ui/TipManager.h"

namespace vorn {

void ActionPartTipPanel::Open(PartType mask, std::function<void()> confirmEvent)
{
    SetParts(ActionPartData::IconNames(mask));
    _confirmEvent = std::move(confirmEvent);
    TipManager::Instance().AddDisConnectDestory(this);
}

void ActionPartTipPanel::Close()
{
    _confirmEvent = nullptr;
    Overlay::Close();
}

void ActionPartTipPanel::ConfirmBtnClicked()
{
    // Copied first, since Close clears the member. The handler then runs with the tip already
    // closed.
    const std::function<void()> confirm = _confirmEvent;
    Close();
    if (confirm)
        confirm();
}

void ActionTipPanel::Close()
{
    TipManager::Instance().CloseActionTip();
}

} // namespace vorn
