/*
 * Holds the current tip for the view and, if it is a drag, runs the finger's progress from 0 to 1
 * once.
 */
#include "blocks/game/TipFingers.h"

#include "engine/Clock.h"

namespace vorn {

TipFingers::TipFingers(Workspace& workspace, QObject* parent) : Behaviour(parent)
{
    // The tip holds plain pointers to blocks, so it must go before a removed block can be read
    // through it.
    Listen(workspace.BlockRemoved, [this](const VisualViewBase& view) {
        if (&view == FromBlock() || &view == ToBlock())
            Show(std::nullopt);
    });
}

void TipFingers::Show(std::optional<TeachingTip> tip)
{
    // Ends the previous run first; otherwise two routines would set the progress in turn.
    StopAllRoutines();
    m_tip = std::move(tip);
    emit tipChanged();
    if (IsDragging())
        StartRoutine(CreatTipShow());
}

Routine TipFingers::CreatTipShow()
{
    constexpr double DragSeconds = 0.5;
    SetProgress(0);
    for (const double start = Clock::Now(); Progress() < 1;) {
        co_await NextFrame();
        // After 0.2 s the progress is 0.4. The cap at 1 also ends the loop.
        SetProgress(std::min((Clock::Now() - start) / DragSeconds, 1.0));
    }
}

} // namespace vorn
