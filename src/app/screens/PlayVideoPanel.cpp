/*
 * Gives the top bar the video screen's title on every entry.
 */
#include "app/screens/PlayVideoPanel.h"

#include "app/ui/TipManager.h"

namespace vorn {

void PlayVideoPanel::OnEnter()
{
    BasePanel::OnEnter();
    TipManager::Instance().NavBar().InitNavBarEvent({.title = "TEXT_PVP_Title"});
}

} // namespace vorn
