/*
 * Drives a carousel frame by frame. Scrolled picks the current card while the user holds the view;
 * Update then moves the released view to that card and eases the card sizes, held or not.
 */
#include "manual/missions/SnapScroll.h"

#include <cmath>

namespace vorn {
namespace {

qreal ScaleAt(int cardsAway)
{
    return cardsAway == 0 ? 1 : cardsAway == 1 ? 0.85 : 0.7;
}

/// A tenth of the way. It arrives in the end, so that a carousel at rest draws nothing.
qreal Approach(qreal value, qreal target)
{
    constexpr qreal CloseEnough = 0.0001;
    return std::abs(target - value) < CloseEnough ? target : value + (target - value) * 0.1;
}

} // namespace

void SnapScroll::SetCardCount(int count)
{
    QList<qreal> scales;
    for (int card = 0; card < count; ++card)
        scales << ScaleAt(card);
    SetScales(scales);
    SetCurrentIndex(0);
}

void SnapScroll::Scrolled(qreal position, bool isHeld)
{
    scroll_pos = position;
    m_isHeld = isHeld;
    if (isHeld && position >= 0 && Scales().size() > 1) {
        // Ties go to the even card.
        const float nearest = std::nearbyint(static_cast<float>(position) / Distance());
        SetCurrentIndex(static_cast<int>(std::min(nearest, static_cast<float>(Scales().size() - 1))));
    }
}

void SnapScroll::Update()
{
    // With a single card the division below would be by zero.
    if (Scales().size() < 2)
        return;
    // The comparison can be exact because Approach ends on the target itself.
    if (const qreal target = CurrentIndex() / (Scales().size() - 1.0); !m_isHeld && scroll_pos != target) {
        scroll_pos = Approach(scroll_pos, target);
        emit scrollRequested(scroll_pos);
    }
    EaseScales();
}

float SnapScroll::Distance() const
{
    return 1.0f / static_cast<float>(Scales().size() - 1);
}

void SnapScroll::EaseScales()
{
    QList<qreal> scales = Scales();
    for (int card = 0; card < scales.size(); ++card) {
        // Cards further away than m_reach keep the size they have.
        if (const int away = std::abs(card - CurrentIndex()); away <= m_reach)
            scales[card] = Approach(scales[card], ScaleAt(away));
    }
    SetScales(scales);
}

} // namespace vorn
