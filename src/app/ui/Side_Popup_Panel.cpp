/*
 * Slides a panel between offset zero and `GetTargetPos`. The button events only set the state, and
 * `MovePanel` does the moving on each fixed tick until it falls back to idle.
 */
#include "app/ui/Side_Popup_Panel.h"

#include <QLineF>

namespace vorn {

QPointF Side_Popup_Panel::GetTargetPos() const
{
    switch (m_Direction) {
    case Up:
        return {0, -m_size.height()};
    case Down:
        return {0, m_size.height()};
    case Left:
        return {-m_size.width(), 0};
    case Right:
        return {m_size.width(), 0};
    }
    return {};
}

void Side_Popup_Panel::Init(bool isOpened)
{
    m_panelState = PanelState::Idle;
    SetOffset(isOpened ? QPointF() : GetTargetPos());
    if (isOpened)
        SetOpenBtnShown(false);
    else
        SetContentShown(false);
}

void Side_Popup_Panel::OpenBtnEvent()
{
    m_panelState = PanelState::Open;
    SetContentShown(true);
    SetOpenBtnShown(false);
}

void Side_Popup_Panel::CloseBtnEvent()
{
    m_panelState = PanelState::Close;
    SetOpenBtnShown(true);
    emit closing();
}

void Side_Popup_Panel::MovePanel()
{
    if (m_panelState == PanelState::Idle)
        return;
    const bool isOpening = m_panelState == PanelState::Open;
    const QLineF way(Offset(), isOpening ? QPointF() : GetTargetPos());
    // Each tick covers a share of what is left: closing to -300 at 0.4 goes 0, -120, -192. The
    // clamp prevents overshooting.
    if (way.length() > 0.01)
        return SetOffset(way.pointAt(std::clamp(Speed, 0.0, 1.0)));
    m_panelState = PanelState::Idle;
    // Content is hidden only now, so that it stays visible while sliding out.
    SetContentShown(isOpening);
}

} // namespace vorn
