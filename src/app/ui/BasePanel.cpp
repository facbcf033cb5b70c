/*
 * Runs the life of a screen: hidden when made, shown by OnEnter, closed to input while covered,
 * and hidden again by OnExit. Once leaving has begun, m_isLeaving keeps the input off until the
 * next exit or entry.
 */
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
    m_isLeaving = false;
    m_safeAreaUpdates = UIManager::Instance().RectChangeEvent.Subscribe(std::bind_front(&View::ApplySafeArea, this));
}

void BasePanel::OnPause()
{
    SetInteractable(false);
}

void BasePanel::OnResume()
{
    // A panel that was covered on its way out must not take input again.
    SetInteractable(!m_isLeaving);
}

void BasePanel::OnExit()
{
    SetActive(false);
    SetInteractable(false);
    m_safeAreaUpdates.Reset();
    m_isLeaving = false;
}

void BasePanel::LeaveAfterAsking(std::function<void()> leave)
{
    // A second question would outlive the panel, and its answer would start the leaving again.
    if (m_isLeaving)
        return;
    if (!leave)
        leave = [] { UIManager::Instance().ClosePanel(); };
    auto leaving = [this, leave = std::move(leave)] {
        // Set before leave runs, because leave may exit the panel at once and OnExit clears the
        // flag; set afterwards, it would stay on.
        m_isLeaving = true;
        SetInteractable(false);
        leave();
    };
    if (HoldsUnsavedWork())
        TipManager::Instance().AskToLeaveUnsaved(std::move(leaving));
    else
        leaving();
}

} // namespace vorn
