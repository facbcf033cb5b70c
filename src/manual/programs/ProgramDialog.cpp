/*
 * Handles the buttons the program dialogs share: OK goes to the subclass's Confirm, and quitting
 * runs the cancel callback before closing the dialog.
 */
#include "manual/programs/ProgramDialog.h"

#include "app/GameManager.h"
#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"
#include "i18n/LanguageDataManager.h"

namespace vorn {

void ProgramDialog::OnEnter()
{
    BasePanel::OnEnter();
    TipManager::Instance().NavBar().InitNavBarEvent(NavBarPanel::Look::Hidden);
}

void ProgramDialog::HeadBtnClick(const QString& name)
{
    if (name == "OkBtn") {
        Confirm();
    } else if (name == "QuitBtn") {
        // Calls a copy, so the running function stays alive even if it leads to InitDialog, which
        // replaces the member.
        if (const auto call = CancelCall)
            call();
        UIManager::Instance().CloseAndResumePanel();
    }
    GameManager::PlayClickAudio();
}

void ProgramDialog::InitDialog(const QString& title, const QString& confirmText, std::function<void()> cancelCall)
{
    SetTitle(title.isEmpty() ? LanguageDataManager::GetUIValue("TEXT_Rename_Title") : title);
    if (!confirmText.isEmpty())
        SetConfirmText(confirmText);
    CancelCall = std::move(cancelCall);
}

} // namespace vorn
