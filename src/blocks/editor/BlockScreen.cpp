/*
 * Base for block screens that joins the canvas, the robot and the joint animation. Entering
 * requests the robot mode given to the constructor, and leaving resets the workspace and takes the
 * robot out of that mode. Presses on the canvas animate joints or open a picker, whose result goes
 * straight back to the block. Progress reports from the robot set and clear the running flag.
 */
#include "blocks/editor/BlockScreen.h"

#include "app/GameManager.h"
#include "app/ui/TipManager.h"
#include "blocks/editor/GetValueOnSliderScript.h"
#include "engine/RoutineHost.h"
#include "i18n/LanguageDataManager.h"
#include "link/BLEController.h"
#include "link/RobotMode.h"

namespace vorn {
namespace {

/// Hands a picker's result to a block, unless that has gone meanwhile.
template <class Kind, class Result>
auto ResultTo(Kind* block, void (Kind::*set)(Result))
{
    // The picker can outlast the block. QPointer turns null when the block is destroyed, where a
    // plain pointer would dangle.
    return [block = QPointer(block), set](const Result& result) {
        if (block)
            std::invoke(set, *block, result);
    };
}

} // namespace

BlockScreen::BlockScreen(QObject* parent, CommandType mode) : BasePanel(parent), m_mode(mode)
{
    m_tabs->ChooseBtn(ControlsTab);
    Listen(BLEController::Instance().ActionProgress, &BlockScreen::ActionProgress);
    Listen(m_canvas->ValueButtonPressed, &BlockScreen::EditValue);
    Listen(m_canvas->OnPointerDownAction, [](const VisualViewBase& view) {
        if (const auto* joint = qobject_cast<const ActionBlockChildUI*>(&view))
            JointTip()->OpenOneAnim(joint->CurrentJoint());
    });
    // Runs on release of any block, not just a joint, so the animation is closed whatever was
    // pressed.
    Listen(m_canvas->OnPointerUpAction, [](const VisualViewBase&) { JointTip()->CloseAnim(); });
    Listen(GetWorkspace().JointRefused, [] { Toast("TEXT_PG_JointTip1"); });
}

void BlockScreen::OnEnter()
{
    BasePanel::OnEnter();
    SetIsRunning(false);
    JointTip()->OpenHint();
    m_modeRequest = StartRoutine(CheckGetInEditorData());
}

void BlockScreen::OnPause()
{
    m_canvas->Cancel();
    BasePanel::OnPause();
}

void BlockScreen::OnExit()
{
    // Comes before WorkSpaceInit, so that the canvas is no longer busy with blocks that the reset
    // takes away.
    m_canvas->Cancel();
    GetWorkspace().WorkSpaceInit();
    BasePanel::OnExit();
    CloseAndInExe();
    JointTip()->CloseHint();
}

void BlockScreen::TabClick(const QString& name)
{
    m_tabs->ChooseBtn(name);
    GameManager::PlayClickAudio();
}

Routine BlockScreen::CheckGetInEditorData()
{
    const ModeRequest request{.command = m_mode, .confirmsBehindAnyReply = true};
    co_await EnterRobotMode(request);
}

// Stopping the panel's routines first ends a mode request still under way, which could otherwise
// compete with the leaving. The leaving itself runs on RoutineHost, because it must go on after
// this panel has closed.
void BlockScreen::CloseAndInExe()
{
    StopAllRoutines();
    RoutineHost::Run(LeaveRobotMode(0.5, CommandType::StopMove));
}

// Any report other than 100 marks the screen as running, so a report of 40 sets the flag even if
// no button here started the run. Reports that arrive while the screen is inactive are dropped.
void BlockScreen::ActionProgress(int percent)
{
    if (!IsActive())
        return;
    if (percent == 100)
        OnPlayDone();
    else
        SetIsRunning(true);
}

void BlockScreen::OnPlayDone()
{
    SetIsRunning(false);
    BLEController::Instance().Send(CommandType::StopMove);
}

void BlockScreen::EditValue(VisualViewBase& view, Value value)
{
    if (value == Value::Bag)
        OpenBagPicker(static_cast<ActionBlockChildUI&>(view));
    else
        OpenValuePicker(view, value);
}

void BlockScreen::OpenValuePicker(VisualViewBase& view, Value value, const QString& tips)
{
    const auto open = [&](ValueRange range, const QString& shown, const QString& titleKey, auto onChosen,
                          const QString& unit = {}) {
        // The block shows its value as text; one that is no whole number makes the picker start at
        // 0.
        Overlay* picker = TipManager::Instance().OpenGetValuePlane({.range = range,
                                                                    .startValue = shown.toInt(),
                                                                    .onChosen = onChosen,
                                                                    .title = LanguageDataManager::GetUIValue(titleKey),
                                                                    .tips = tips});
        // The unit appears only if the registered picker is the slider, as RegisterBlocks
        // arranges; another kind is left as it is.
        if (auto* slider = qobject_cast<GetValueOnSliderScript*>(picker))
            slider->ShowUnit(unit);
    };
    using Action = ActionBlockUI;
    // The order matters: for an action block, whatever isn't Speed is edited as the delay. Loop
    // and joint blocks have a single number each, so there the value asked for isn't looked at.
    // Other blocks open nothing.
    if (auto* action = qobject_cast<Action*>(&view); action && value == Value::Speed)
        open(Action::SpeedRange, action->Speed(), "TEXT_AB_Speed", ResultTo(action, &Action::SetSpeedValue));
    else if (action)
        open(Action::DelayRange, action->Delay(), "TEXT_AB_Delay", ResultTo(action, &Action::SetDelayValue));
    else if (auto* loop = qobject_cast<LoopBlockUI*>(&view))
        open(LoopBlockUI::LoopRange, loop->LoopTimes(), "TEXT_BGP_Loop", ResultTo(loop, &LoopBlockUI::SetLoopValue));
    else if (auto* joint = qobject_cast<ActionBlockChildUI*>(&view))
        open(AllJointRange(joint->CurrentJoint()), joint->MoveValue(), joint->Key(),
             ResultTo(joint, &ActionBlockChildUI::SetAngle), "°");
}

// EditValue passes no target; a caller that does has it handed on to the picker as it is.
void BlockScreen::OpenBagPicker(ActionBlockChildUI& joint, std::optional<Bytes> target)
{
    TipManager::Instance().OpenGetBagValPanel(
        {ResultTo(&joint, &ActionBlockChildUI::SetBagData), joint.CurrentBagData(), std::move(target)});
}

} // namespace vorn
