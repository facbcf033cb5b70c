/*
 * Runs the action library screen: entering it switches the robot to library mode and fills the
 * list, and leaving it clears the list and sends the robot out of that mode. The list and the
 * download centre report back through handlers bound to this panel, one for deleting an action and
 * one for a finished download. Both handlers keep the link's dictionary of names on the robot in
 * step with the rows.
 */
#include "actions/library/ActionsPanel.h"

#include "app/FileDicConfig.h"
#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"
#include "engine/RoutineHost.h"
#include "i18n/LanguageDataManager.h"
#include "link/RobotMode.h"

namespace vorn {
namespace {

// The pauses space out the commands, about 4.6 seconds in all (0.5 + 2 + 2.1). The waiting scope
// lives in the coroutine, so it ends when the sequence finishes or is stopped.
Routine EnterLibraryMode()
{
    BLEController& link = BLEController::Instance();
    const WaitingScope waiting;
    link.Send(CommandType::CloseMicrophone);
    co_await Seconds(0.5);
    link.Send(CommandType::EnterActionPanel);
    co_await Seconds(2);
    link.Send(CommandType::GetRobotState, {0});
    co_await Seconds(2.1);
}

} // namespace

ActionsPanel::ActionsPanel(QObject* parent)
    : BasePanel(parent),
      m_actions(new ActionList(this, {"TEXT_AP_Tip", std::bind_front(&ActionsPanel::DeleteRobotActionData, this)})),
      m_downCenter(new DownCenter(this, std::bind_front(&ActionsPanel::DownActionToRobotCallback, this)))
{
    m_radio_btns->Init(std::bind_front(&ActionsPanel::MenuBtns, this), "MyActionBtn");
    m_second_menu_radio_btns->Init(std::bind_front(&ActionsPanel::SecondMenuBtns, this), "AllBtn");
}

void ActionsPanel::OnEnter()
{
    BasePanel::OnEnter();
    SetUpNavBar();
    StartRoutine(EnterLibraryMode());
    m_actions->Fill();
    m_second_menu_radio_btns->ChooseBtn("AllBtn");
}

void ActionsPanel::OnResume()
{
    BasePanel::OnResume();
    SetUpNavBar();
}

void ActionsPanel::OnExit()
{
    m_actions->Clear();
    // First, or the end of the entry sequence would close the waiting overlay of the leave sequence.
    StopAllRoutines();
    // Runs on RoutineHost and not among the panel's own routines, so that it can go on after the
    // panel has been left.
    RoutineHost::Run(LeaveRobotMode(0.5, CommandType::StopMove));
    BasePanel::OnExit();
}

void ActionsPanel::DeleteRobotActionData(const RobotActionModel& record)
{
    if (m_actions->RefusesWhilePlaying())
        return;
    // The record is captured by value, because the confirmation comes long after this call has
    // returned.
    TipManager::Instance().ShowTipsWithoutContent({
        .title = LanguageDataManager::GetUIValue("TEXT_AP_Delete"),
        .confirmAction = [this, record] { Delete(record); },
    });
}

void ActionsPanel::ShowHelp() const
{
    TipManager::Instance().ShowActionTip();
}

void ActionsPanel::SetUpNavBar()
{
    TipManager::Instance().NavBar().InitNavBarEvent({
        .title = "TEXT_AP_Title",
        .camera = [this] { NavBarCameraBtnEvent(); },
    });
}

void ActionsPanel::NavBarCameraBtnEvent() const
{
    if (m_actions->IsPlaying())
        Toast("TEXT_RVP_CanNotOpenPanel");
    else
        UIManager::Instance().ShowOverPanel(UIPanel::ActionsRecordVideoPanel);
}

void ActionsPanel::MenuBtns(const QString& name)
{
    if (name == "DownloadBtn")
        RoutineHost::Run(m_downCenter->Refresh());
}

void ActionsPanel::SecondMenuBtns(const QString& name)
{
    // The signs are bits: 1 ground, 2 flight, and 3 for both, which "AllBtn" gets as the remaining
    // case.
    m_actions->SetSelectSign(name == "GroundBtn" ? 1 : name == "SkyBtn" ? 2 : 3);
}

void ActionsPanel::Delete(const RobotActionModel& record)
{
    const ProgramKind kind = record.isBlock ? ProgramKind::Block : ProgramKind::Manual;
    // An action on the robot is deleted by command and its name leaves the dictionary at once,
    // without waiting for a reply. A local program is a file, and if that cannot be deleted the
    // row stays.
    if (record.type == RobotActionModel::StoredOnRobot) {
        BLEController& link = BLEController::Instance();
        const ActionType folder = record.mode == 1 ? ActionType::Land : ActionType::Rack;
        link.Send(CommandType::DeleteActionByFilePath,
                  BLEController::GetDataBytes(BLEController::ActionDirectory(folder) + record.name));
        link.GetActionNameDic()[folder].removeAll(record.name);
    } else if (!FileDicConfig::Instance().DelFile(kind, record.name)) {
        Toast("TEXT_AP_DeleteFailed");
        return;
    }
    m_actions->Remove(record.name);
    Toast("TEXT_AP_DeleteSucceed");
}

void ActionsPanel::DownActionToRobotCallback(const ActionModel& action)
{
    const std::optional<ActionType> folder = action.Folder();
    if (!folder)
        return;
    BLEController::Instance().GetActionNameDic()[*folder].append(action.NameOnRobot());
    // A download can end after the panel was left. The name is recorded above in either case, but
    // the list, which OnExit has cleared, takes a row only while the panel is active.
    if (IsActive())
        m_actions->UpdateActionDic(
            {.name = action.NameOnRobot(), .mode = action.mode, .type = RobotActionModel::StoredOnRobot});
}

} // namespace vorn
