/*
 * Runs the editing side of a mission. Open turns the stored answer into steps and must come before
 * OnEnter, which settles the workspace against them to get the first quotas. Each dropped block
 * then goes through OnCreatOneBlock, which either spends a quota and refreshes the palette, or
 * starts a routine that takes the block away. RunningIsDone links this to the play: it is set by
 * the settlement there and read here by CompleteBtn and the teaching tips.
 */
#include "blocks/game/BlockGamePanel.h"

#include "actions/sounds/PlayAudioPanel.h"
#include "app/GameManager.h"
#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"
#include "blocks/game/AnswerCheck.h"
#include "engine/Clock.h"
#include "link/BLEController.h"
#include "manual/missions/MissionProgress.h"
#include "manual/programs/ProgramFlows.h"
#include "records/JsonHelper.h"

namespace vorn {

BlockGamePanel::BlockGamePanel(QObject* parent) : BlockScreen(parent, CommandType::InGame)
{
    Listen(m_canvas->BlockCreated, &BlockGamePanel::OnCreatOneBlock);
    Listen(BLEController::Instance().ConnectedDevChangeEvent,
           [this](const QString&, const QString&, bool isConnected) { OnConnectionChanged(isConnected); });
}

void BlockGamePanel::Open(const MissionModel& mission)
{
    _missionModel = mission;
    // They start equal; endTime then moves on with each press of play until the answer has been
    // matched.
    startTime = endTime = Clock::Now();
    RunningIsDone = false;
    const auto answer = JsonHelper::FormJosn<SaveVisualEditorDatas>(mission.MissionData.toUtf8());
    CurrentGameCreatList = answer ? InitCreatList(*answer) : BuildOrder();
    GameNormalData = AnalysisStandData(CurrentGameCreatList);
    SetNameKey(mission.GameKeyName);
    SetMissionCover(mission.Cover);
    SetStepCount(static_cast<int>(CurrentGameCreatList.size()));
}

void BlockGamePanel::OnEnter()
{
    BlockScreen::OnEnter();
    SetCanComplete(false);
    SetUpNavBar();
    // Called for what it sets up: the settled count, the quotas and the enabled templates. Nothing
    // has been built yet, so no verdict is told.
    SettleCurrentGameAndSetTipView(Feedback::Silent);
    m_tabs->ChooseBtn(ControlsTab);
    SetUsesTips(_missionModel.IsUseTipModel);
    if (UsesTips())
        StartRoutine(TeachingTipCheck());
}

void BlockGamePanel::OnResume()
{
    BlockScreen::OnResume();
    SetUpNavBar();
}

void BlockGamePanel::OnExit()
{
    m_fingers->Show(std::nullopt);
    BlockScreen::OnExit();
    _missionModel = {};
    CurrentGameCreatList.clear();
}

void BlockGamePanel::SetUpNavBar()
{
    TipManager::Instance().NavBar().InitNavBarEvent({.title = "Text_BlockGP_Title"});
}

void BlockGamePanel::BtnClick(const QString& name)
{
    if (name == "PlayBtn")
        PlayBtnEvent();
    else if (name == "AudioBtn")
        AudioBtnEvent();
    else if (name == "SaveBtn")
        ProgramFlows::Save(
            ProgramKind::Block, [this] { return GetWorkspace().AllBlockModleToJson(); }, ActionType::Land);
    else if (name == "CompleteBtn")
        OpenGameDonePlane();
    GameManager::PlayClickAudio();
}

void BlockGamePanel::AudioBtnEvent()
{
    if (IsInEditorBegin() || IsRunning())
        return;
    if (auto* sounds = UIManager::Instance().GetPanel<PlayAudioPanel>()) {
        sounds->Init([this](const QString& key) { SetCurrentAudioFileKey(key); }, CurrentAudioFileKey());
        UIManager::Instance().ShowOverPanel(UIPanel::PlayAudioPanel);
    }
}

void BlockGamePanel::OpenGameDonePlane()
{
    // The flag is cleared as it is read, so a second tap finds false and can't pass the mission
    // twice.
    if (!std::exchange(RunningIsDone, false))
        return;
    // endTime was taken when play was pressed, so the robot's own playing time isn't counted. The
    // clock counts seconds and 12.5 of them are passed as 12500.
    MissionProgress::Pass(_missionModel, static_cast<qint64>((endTime - startTime) * 1000), ProgramKind::Block);
    UIManager::Instance().ClosePanel();
}

// Offers the answer's value as a hint. A joint that the step lacks still opens its picker, with an
// empty hint, but an accessory pack that it lacks opens nothing.
void BlockGamePanel::EditValue(VisualViewBase& view, Value value)
{
    const BuildStep* step = GetStandData(CurrentGameCreatList, GetWorkspace(), view);
    auto* joint = qobject_cast<ActionBlockChildUI*>(&view);
    // Set only if the view is a joint, which is what makes dereferencing joint below valid.
    const ActionBlockChildModel* wanted = step && joint ? step->Joint(joint->CurrentJoint()) : nullptr;
    if (value == Value::Bag) {
        if (wanted)
            OpenBagPicker(*joint, wanted->bagData);
        return;
    }
    QString hint;
    if (wanted)
        hint = wanted->moveNum;
    else if (step && !joint)
        hint = value == Value::Speed ? step->Speed : value == Value::Delay ? step->Delay : step->LoopTimes;
    OpenValuePicker(view, value, hint);
}

ValueRange BlockGamePanel::AllJointRange(RobotJointType joint) const
{
    // Shoulders and forearms stop short of where the editor lets them go.
    switch (joint) {
    // Left and right mirror each other: -160 to 30 here becomes -30 to 160 for Joint16, as 0 to 75
    // becomes -75 to 0.
    case RobotJointType::Joint12:
        return {-160, 30};
    case RobotJointType::Joint15:
        return {0, 75};
    case RobotJointType::Joint16:
        return {-30, 160};
    case RobotJointType::Joint19:
        return {-75, 0};
    default:
        return JointRange(joint);
    }
}

void BlockGamePanel::OnCreatOneBlock(VisualViewBase& view)
{
    // Has to run before m_touchable is written, because the check refuses a block that is already
    // untouchable.
    const bool isAdmitted = CheckCreatView(CurrentGameCreatList, GetWorkspace(), view);
    view.m_touchable = isAdmitted ? VisualViewBase::Touchable::ValueButtons : VisualViewBase::Touchable::Nothing;
    if (isAdmitted) {
        m_quotas.Spend(view);
        SetCreatPlaneView();
    } else {
        // The handle keeps OnCreating true until the block is gone, so that no run starts with a
        // refused block in the program.
        m_removal = StartRoutine(DeleteErrorCreatBlock(&view));
    }
}

// The block may be destroyed during the four frames; the QPointer is then null and nothing is
// deleted.
Routine BlockGamePanel::DeleteErrorCreatBlock(QPointer<VisualViewBase> view)
{
    co_await Frames(4);
    if (view)
        GetWorkspace().WorkSpaceDeleteBlock(*view);
}

// Depends on m_quotas being up to date, so it follows each change of them. The index counts joint
// templates only: if the first two are disabled and the third is enabled, it is 2.
void BlockGamePanel::SetCreatPlaneView()
{
    const QList<TempBlockUI*>& joints = m_canvas->JointBlockTempList;
    const QList<TempBlockUI*> controls{m_canvas->CreatActionUI, m_canvas->CreatLoopUI, m_canvas->CreatSingleCommandUI};
    for (TempBlockUI* source : controls + joints)
        source->SetCreatEnable(m_quotas.Allows(*source->Sample()));
    const auto next = std::ranges::find_if(joints, &TempBlockUI::CreatEnabled);
    SetNextJointTemplate(next == joints.end() ? -1 : static_cast<int>(next - joints.begin()));
}

// Looks at the situation afresh every 0.8 seconds instead of following events, and loops until it
// is stopped from outside. The fingers are hidden during a run, while a block is held and while a
// refused one is being removed.
Routine BlockGamePanel::TeachingTipCheck()
{
    for (;;) {
        co_await Seconds(0.8);
        co_await EndOfFrame();
        const TeachingTip::Situation situation{m_tabs->Chosen() == ControlsTab, RunningIsDone, m_fingers->BottomLine()};
        if (IsRunning() || OnCreating())
            m_fingers->Show(std::nullopt);
        else
            m_fingers->Show(TeachingTip::Choose(CurrentGameCreatList, *m_canvas, situation));
    }
}

} // namespace vorn
