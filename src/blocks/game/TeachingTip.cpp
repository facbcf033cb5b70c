/*
 * Chooses one hint by testing cases in a fixed order: blocks that hang too low, then a loose block
 * or a wrong value, and last what to take from the palette. Choose returns at the first case that
 * applies, so the palette's turn comes only when the workspace needs no correction. No state is
 * kept between calls; each hint is derived afresh from the answer, the workspace and the
 * templates.
 */
#include "blocks/game/TeachingTip.h"

#include "blocks/editor/BlockScreen.h"

namespace vorn {
namespace {

using Place = TeachingTip::Place;

/// The name of the first value button that doesn't show the answer's value, or null.
const char* WrongButton(const VisualViewBase& view, const BuildStep& step)
{
    if (const auto* joint = qobject_cast<const ActionBlockChildUI*>(&view)) {
        // For a joint, the step is that of its action. A joint that the answer doesn't ask for
        // gives null here and so no button.
        const ActionBlockChildModel* wanted = step.Joint(joint->CurrentJoint());
        if (wanted && joint->IsBag())
            return joint->CurrentBagData() != wanted->bagData ? "BagBtn" : nullptr;
        return wanted && joint->MoveValue() != wanted->moveNum ? "AngleValBtn" : nullptr;
    }
    // Steps are matched by position, so a block of another kind may stand in this place, and its
    // values have nothing to be compared with.
    if (view.selfType != step.kind)
        return nullptr;
    if (const auto* action = qobject_cast<const ActionBlockUI*>(&view))
        return action->Speed() != step.Speed ? "SpeedValBtn" : action->Delay() != step.Delay ? "DelayValBtn" : nullptr;
    const auto* loop = qobject_cast<const LoopBlockUI*>(&view);
    return loop && loop->LoopTimes() != step.LoopTimes ? "LoopValBtn" : nullptr;
}

const TempBlockUI* FirstEnabled(const QList<TempBlockUI*>& templates)
{
    // The order of the list sets the priority: PaletteTip offers a loop before an action, and an
    // action before a command.
    const auto found = std::ranges::find_if(templates, &TempBlockUI::CreatEnabled);
    return found == templates.end() ? nullptr : *found;
}

TeachingTip PaletteTip(VisualEditorCanvasControl& canvas, TeachingTip::Situation situation)
{
    // The last block in the workspace's list is the drop target for a new one; the list must not
    // be empty.
    const Place newest{.block = canvas.GetWorkspace().AllBlockUI().back().get()};
    // If the tab with the wanted template isn't showing, the hint is a tap on that tab, and the
    // drag follows at a later call.
    if (const auto* control = FirstEnabled({canvas.CreatLoopUI, canvas.CreatActionUI, canvas.CreatSingleCommandUI})) {
        return situation.showsControls ? TeachingTip{{control->objectName()}, newest}
                                       : TeachingTip{{BlockScreen::ControlsTab}};
    }
    if (const auto* joint = FirstEnabled(canvas.JointBlockTempList)) {
        return situation.showsControls ? TeachingTip{{BlockScreen::JointsTab}}
                                       : TeachingTip{{joint->objectName()}, newest};
    }
    return {{situation.runningIsDone ? "CompleteBtn" : "PlayBtn"}};
}

} // namespace

TeachingTip TeachingTip::Choose(const BuildOrder& answer, VisualEditorCanvasControl& canvas, Situation situation)
{
    const Workspace& workspace = canvas.GetWorkspace();
    const auto hangsLow = [&](const auto& view) {
        // View coordinates grow downwards, so a larger y lies lower.
        return canvas.ToView({0, view->Rect().bottom}).y() > situation.bottomLine;
    };
    if (std::ranges::any_of(workspace.AllBlockUI(), hangsLow))
        return {{"SlideTipStartTran"}, Place{"SlideTipEndTran"}};

    VisualViewBase& start = workspace.StartBlock();
    for (const auto& view : workspace.AllBlockUI()) {
        if (!view->ParentBlock() && view.get() != &start) {
            const auto& program = start.ChildBlocks();
            // The loose block should go below the last block directly under the start block, or to
            // the start block itself while that has none.
            return {{.block = view.get()}, Place{.block = program.empty() ? &start : program.back()}};
        }
        // Null for the start block and for blocks beyond the end of the answer, which are passed
        // over.
        const BuildStep* step = GetStandData(answer, workspace, *view);
        if (const char* button = step ? WrongButton(*view, *step) : nullptr)
            return {{button, view.get()}};
    }
    return PaletteTip(canvas, situation);
}

} // namespace vorn
