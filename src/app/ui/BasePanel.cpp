#include "app/ui/BasePanel.h"

#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"
#include "engine/Log.h"

namespace vorn {

BasePanel::BasePanel(QObject* parent) : View(parent)
{
    SetActive(false);
}

void BasePanel::OnEnter()
{
    Log::Info(ClassName());
    SetActive(true);
    SetInteractable(true);
    m_safeAreaUpdates = UIManager::Instance().RectChangeEvent.Subscribe(std::bind_front(&View::ApplySafeArea, this));
}

void BasePanel::OnPause()
{
    SetInteractable(false);
}

void BasePanel::OnResume()
{
    SetInteractable(true);
}

void BasePanel::OnExit()
{
    SetActive(false);
    SetInteractable(false);
    m_safeAreaUpdates.Reset();
}

void BasePanel::LeaveAfterAsking(std::function<void()> leave) const
{
    if (!leave)
        leave = [] { UIManager::Instance().ClosePanel(); };
    if (HoldsUnsavedWork())
        TipManager::Instance().AskToLeaveUnsaved(std::move(leave));
    else
        leave();
}

} // namespace vorn
