/*
 * Turns the robot by dragging, one axis at a time and within limits. A step that fits is added to
 * the axis's sum and to the standing turn; one that doesn't is shown as a small overshoot, which a
 * routine then takes back.
 */
#include "manual/views/MainPanelBgController.h"

#include "engine/Clock.h"
#include "records/Joints.h"

namespace vorn {
namespace {

constexpr ValueRange RotateHRang{-72, 57};
constexpr ValueRange RotateVRang{-31, 28};
constexpr qreal MaxOvershoot = 2;
constexpr double SpringBackSeconds = 0.3;

} // namespace

MainPanelBgController::MainPanelBgController(View* home) : View(home)
{
    const auto follow = [this, home] { m_animator->SetActive(home->Interactable()); };
    connect(home, &View::interactableChanged, this, follow);
    // The signal reports changes only, so the present state is applied once by hand.
    follow();
}

void MainPanelBgController::OnDrag(qreal dx, qreal dy)
{
    if (!CanDrag)
        return;
    // The larger movement picks the axis, and a tie counts as horizontal.
    const bool isVertical = std::abs(dy) > std::abs(dx);
    const qreal step = isVertical ? dy * -0.2 : dx * 0.4;
    const QPointF axis = isVertical ? QPointF(0, 1) : QPointF(1, 0);
    const ValueRange range = isVertical ? RotateVRang : RotateHRang;
    qreal& sum = isVertical ? RotateVSum : RotateHSum;

    // A drag begun during a spring-back would otherwise compete with it for the turn.
    m_springBack.Stop();
    // With the yaw sum at 56, a drag of 5 makes a step of 2; 58 exceeds 57, so the sum stays and
    // the turn overshoots by 2.
    if (sum + step >= range.Min && sum + step <= range.Max) {
        sum += step;
        LastStandRotate += axis * step;
        SetTurn(LastStandRotate);
    } else {
        SetTurn(LastStandRotate + axis * std::clamp(step, -MaxOvershoot, MaxOvershoot));
        m_springBack = StartRoutine(RotateCameraToNormal());
    }
}

void MainPanelBgController::OnEnable()
{
    RotateVSum = 0;
    SetTurn(LastStandRotate);
}

Routine MainPanelBgController::RotateCameraToNormal()
{
    const double startTime = Clock::Now();
    // Ignores the rest of the drag that hit the limit; OnBeginDrag allows dragging again.
    CanDrag = false;
    for (double share = 0; share < 1;) {
        co_await NextFrame();
        share = std::min(1.0, (Clock::Now() - startTime) / SpringBackSeconds);
        // Shrinks what is left of the overshoot each frame, so it fades faster than linearly:
        // shares of 0.1 and 0.2 leave 0.9 × 0.8 = 0.72. The last share is exactly 1 and lands on
        // the standing turn.
        SetTurn(LastStandRotate + (Turn() - LastStandRotate) * (1 - share));
    }
    CanDrag = true;
}

} // namespace vorn
