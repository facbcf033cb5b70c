/*
 * Sets the navigation bar's title when the page is entered and leads from its two named buttons to
 * their panels; a click under another name only plays the sound.
 */
#include "manual/programs/CustomProgramPanel.h"

#include "app/GameManager.h"
#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"

namespace vorn {

void CustomProgramPanel::OnEnter()
{
    BasePanel::OnEnter();
    TipManager::Instance().NavBar().InitNavBarEvent({.title = "TEXT_CPP_Title"});
}

void CustomProgramPanel::BtnClick(const QString& name)
{
    if (name == "CustomizeBtn")
        UIManager::Instance().ShowPanel(UIPanel::ManualPanel);
    else if (name == "BlockBtn")
        UIManager::Instance().ShowPanel(UIPanel::BlockPanel);
    GameManager::PlayClickAudio();
}

} // namespace vorn
