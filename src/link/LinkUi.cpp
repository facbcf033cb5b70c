/*
 * Shows the overlay from the first open wait to the last; DropWaits starts a new round, so closing
 * an older wait changes nothing.
 */
#include "link/LinkUi.h"

namespace vorn {

void LinkUi::DropWaits()
{
    ++m_round;
    if (std::exchange(m_openWaits, 0) > 0)
        SetWaitingShown(false);
}

std::optional<int> LinkUi::OpenWait()
{
    if (!MayShowWaiting())
        return std::nullopt;
    if (m_openWaits++ == 0)
        SetWaitingShown(true);
    return m_round;
}

void LinkUi::CloseWait(std::optional<int> round)
{
    if (round == m_round && --m_openWaits == 0)
        SetWaitingShown(false);
}

} // namespace vorn
