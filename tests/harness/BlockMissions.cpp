/*
 * Builds and plays block missions through the editor's own canvas, palette and pickers.
 * WinBlockMission repeats BuildNextStep and PlayBlocks until the mission can be completed. The
 * mission's data holds the finished program, and the number of blocks in the workspace tells which
 * one comes next, so nothing is remembered between calls. The kinds and places of blocks come from
 * that program, while their values come from the hints in the pickers. Failed assertions return
 * only from the function they are in, so callers have to check for them.
 */
#include "harness/BlockMissions.h"

#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"
#include "blocks/editor/GetBagVal.h"
#include "blocks/editor/GetValueOnSliderScript.h"
#include "manual/missions/MissionCatalogue.h"
#include "records/JsonHelper.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

using Value = VisualViewBase::Value;

BuildOrder AnswerOf(const MissionModel& mission)
{
    return InitCreatList(JsonHelper::FormJosn<SaveVisualEditorDatas>(mission.MissionData.toUtf8()).value());
}

// The picker that opens decides what is entered: a single number on a slider, or the wings,
// lights, colour and gas of a pack.
void EnterHint(AppRig& rig, VisualViewBase& block, Value value)
{
    BlockGame().Canvas().PressValueButton(block, value);
    if (auto* picker = TipManager::Instance().findChild<GetValueOnSliderScript*>()) {
        picker->Slide(picker->Tips().toInt());
        picker->BtnClick("ConfirmButton");
    } else if (auto* pack = TipManager::Instance().findChild<GetBagVal*>()) {
        // A press flips a toggle, so it is made only if the hint asks for "on". This counts on
        // both toggles being off when the picker opens.
        if (pack->TipWings())
            pack->property("wingsToggle").value<On_Off_Btn*>()->Press();
        if (pack->TipWingsLight())
            pack->property("wingsLightToggle").value<On_Off_Btn*>()->Press();
        pack->property("lightColors").value<Radio_Btns*>()->BtnEvent(pack->TipColor());
        pack->SlideGas(pack->TipGas());
        pack->BtnClick("ConfirmButton");
    } else {
        ADD_FAILURE() << "No picker has opened";
    }
    // Gives the confirmed picker time to go, since the next call takes whichever picker it finds.
    rig.Advance(0.1);
}

/// Where a dropped block becomes the container's last.
QPointF EndOf(const VisualViewBase& container)
{
    const double x = container.Position().x();
    if (container.ChildBlocks().empty())
        return {x, container.Rect().top - 90};
    return {x, container.ChildBlocks().back()->Rect().bottom + 20};
}

} // namespace

BlockGamePanel& BlockGame()
{
    return *UIManager::Instance().GetPanel<BlockGamePanel>();
}

void OpenBlockMission(AppRig& rig, const MissionModel& mission)
{
    BlockGame().Open(mission);
    UIManager::Instance().ShowPanel(UIPanel::BlockGamePanel);
    ASSERT_TRUE(rig.AdvanceUntil([] { return !BlockGame().IsInEditorBegin(); }));
}

// Returns null if the template cannot be picked up, or if the new block does not outlive the steps
// after the drop.
VisualViewBase* DropBlock(AppRig& rig, TempBlockUI* source, QPointF point)
{
    VisualEditorCanvasControl& canvas = BlockGame().Canvas();
    if (!canvas.PressTemplate(source, {}))
        return nullptr;
    // The finger stays in the middle of the view, clear of the palette, however long the program is.
    canvas.GetWorkspace().SetOffset(-point);
    canvas.DragTo(canvas.ToView(point));
    canvas.Release();
    // Relies on the workspace adding a new block at the end of its list. The guarded pointer turns
    // null if the block is destroyed during the steps below.
    const QPointer<VisualViewBase> block = canvas.GetWorkspace().AllBlockUI().back().get();
    canvas.GetWorkspace().SetOffset({});
    rig.Advance(0.2);
    return block;
}

void BuildNextStep(AppRig& rig, const MissionModel& mission)
{
    VisualEditorCanvasControl& canvas = BlockGame().Canvas();
    const BuildOrder answer = AnswerOf(mission);
    const std::vector<VisualViewBase*> built = EditorCreatList(canvas.GetWorkspace());
    // With three blocks built the next one is answer[3]. A program that is already complete has no
    // such entry, so do not call this once all blocks are placed.
    const BuildStep& step = answer.at(built.size());
    // Both lists are in the same order, so a loop at position 1 of the answer is also built[1]. A
    // step without a loop goes under the start block.
    const VisualViewBase& container =
        step.loopId ? *built.at(std::ranges::find(answer, *step.loopId, &BuildStep::Id) - answer.begin())
                    : canvas.GetWorkspace().StartBlock();
    TempBlockUI* source = step.kind == BlockType::ActionBlock ? canvas.CreatActionUI
                          : step.kind == BlockType::LoopBlock ? canvas.CreatLoopUI
                                                              : canvas.CreatSingleCommandUI;
    VisualViewBase* block = DropBlock(rig, source, EndOf(container));
    ASSERT_TRUE(block);
    if (step.kind == BlockType::LoopBlock) {
        EnterHint(rig, *block, Value::LoopTimes);
    } else if (step.kind == BlockType::ActionBlock) {
        EnterHint(rig, *block, Value::Speed);
        EnterHint(rig, *block, Value::Delay);
    }
    for (TempBlockUI* offered : canvas.JointBlockTempList) {
        // Asked at each template's turn, when the joints before it are already in place.
        if (!offered->CreatEnabled())
            continue;
        auto* joint = qobject_cast<ActionBlockChildUI*>(DropBlock(rig, offered, EndOf(*block)));
        ASSERT_TRUE(joint);
        EnterHint(rig, *joint, joint->IsBag() ? Value::Bag : Value::Angle);
    }
}

void PlayBlocks(AppRig& rig)
{
    BlockGame().BtnClick("PlayBtn");
    // The condition is tested before the first frame, so this relies on the program counting as
    // running as soon as the button has been clicked.
    ASSERT_TRUE(rig.AdvanceUntil([] { return !BlockGame().IsRunning(); }));
}

// The mission must have been opened already; this only waits for its opening to end.
void WinBlockMission(AppRig& rig, int index)
{
    const MissionModel& mission = MissionCatalogue::Missions(ProgramKind::Block).at(index);
    SCOPED_TRACE(mission.GameKeyName.toStdString());
    ASSERT_TRUE(rig.AdvanceUntil([] { return !BlockGame().IsInEditorBegin(); }));
    for (int step = 1; step <= BlockGame().StepCount(); ++step) {
        ASSERT_FALSE(BlockGame().CanComplete());
        ASSERT_NO_FATAL_FAILURE(BuildNextStep(rig, mission));
        PlayBlocks(rig);
        // Each run has to settle exactly one more step, so a step that passes too early or not at
        // all is noticed at once.
        ASSERT_EQ(BlockGame().SettledSteps(), step);
    }
    ASSERT_TRUE(BlockGame().CanComplete());
    BlockGame().BtnClick("CompleteBtn");
    // The robot leaves its mode, and the service answers the popup.
    rig.Advance(2);
    ASSERT_TRUE(rig.AdvanceUntil([] { return !AppRig::IsWaiting(); }));
}

} // namespace vorn
