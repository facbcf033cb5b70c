/*
 * Takes the opener's slot name after the base has entered, and empties it after leaving.
 */
#include "actions/media/RecordVideoPanel.h"

#include "app/ui/UIManager.h"

namespace vorn {

void RecordVideoPanel::OnEnter()
{
    RecordingScreen::OnEnter();
    SetSlotName(UIManager::Instance().GetRecordPanelParent());
}

void RecordVideoPanel::OnExit()
{
    RecordingScreen::OnExit();
    SetSlotName({});
}

} // namespace vorn
