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
    follow();
}

void MainPanelBgController::OnDrag(qreal dx, qreal dy)
{
    if (!m_CanDrag)
        return;
    const bool isVertical = std::abs(dy) > std::abs(dx);
    const qreal step = isVertical ? dy * -0.2 : dx * 0.4;
    const QPointF axis = isVertical ? QPointF(0, 1) : QPointF(1, 0);
    const ValueRange range = isVertical ? RotateVRang : RotateHRang;
    qreal& sum = isVertical ? m_RotateVSum : m_RotateHSum;

    m_springBack.Stop();
    if (sum + step >= range.Min && sum + step <= range.Max) {
        sum += step;
        m_LastStandRotate += axis * step;
        SetTurn(m_LastStandRotate);
    } else {
        SetTurn(m_LastStandRotate + axis * std::clamp(step, -MaxOvershoot, MaxOvershoot));
        m_springBack = StartRoutine(RotateCameraToNormal());
    }
}

void MainPanelBgController::OnEnable()
{
    m_RotateVSum = 0;
    SetTurn(m_LastStandRotate);
}

Routine MainPanelBgController::RotateCameraToNormal()
{
    const double startTime = Clock::Now();
    m_CanDrag = false;
    for (double share = 0; share < 1;) {
        co_await NextFrame();
        share = std::min(1.0, (Clock::Now() - startTime) / SpringBackSeconds);
        SetTurn(m_LastStandRotate + (Turn() - m_LastStandRotate) * (1 - share));
    }
    m_CanDrag = true;
}

} // namespace vorn
