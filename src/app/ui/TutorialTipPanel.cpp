/*
 * Walks through the request's steps, one for each `Advance`, and closes itself after the last.
 * While open it is on TipManager's list of overlays to close when the robot is lost.
 */
#include "app/ui/TutorialTipPanel.h"

#include "app/ui/TipManager.h"
#include "engine/Log.h"

namespace vorn {

void TutorialTipPanel::Open(TutorialRequest request)
{
    TipManager::Instance().AddDisConnectDestory(this);
    m_request = std::move(request);
    Advance();
}

void TutorialTipPanel::Close()
{
    TipManager::Instance().RemoveDisConnectDestory(this);
    Overlay::Close();
}

void TutorialTipPanel::Advance()
{
    if (IsDestroyed())
        return;
    // Gets the index about to be shown, and the step count before closing: three steps give 0, 1,
    // 2 and 3.
    if (m_request.onStep)
        m_request.onStep(step);
    if (step >= StepCount())
        return Close();
    m_shown = m_request.steps[step++];
    emit stepShown();
}

void TutorialTipPanel::NoteWrapped(qreal edge, qreal limit) const
{
    Log::Info((UseLeftBubble() ? "mmmmm targetRight:" : "mmmmm target:") + QString::number(edge));
    Log::Info((UseLeftBubble() ? "mmmmm right:" : "mmmmm left:") + QString::number(limit));
    Log::Info("mmmmmnnnnnn");
}

} // namespace vorn
