/*
 * Plays the click sound for whichever button is named and closes the panel on BackBtn.
 */
#include "actions/download/DownActionsPanel.h"

#include "app/GameManager.h"
#include "app/ui/UIManager.h"

namespace vorn {

void DownActionsPanel::BtnClick(const QString& name)
{
    GameManager::PlayClickAudio();
    if (name == "BackBtn")
        UIManager::Instance().ClosePanel();
}

} // namespace vorn
