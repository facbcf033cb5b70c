/*
 * Opens toasts and dialogs, and leads the user back to the connection screen when the robot is
 * lost. Most dialogs have a handle of their own, and the functions that open them return whether
 * they did, so that callers can react to a refusal. A lost link runs from `OnDisconnect` through
 * `ShowNeedConnectTip` to `GoToConnectionScreen`, which clears the listed overlays and all panels.
 */
#include "app/ui/TipManager.h"

#include "app/ui/UIManager.h"
#include "i18n/LanguageDataManager.h"
#include "link/BLEController.h"

namespace vorn {

void TipManager::ShowToast(const QString& text, ToastText kind)
{
    Open<ToastPanel>(text, kind);
}

bool TipManager::ShowTipsWithoutContent(TipsUIData data)
{
    return OpenSingle<TipsWithoutContentPanel>(tipNoContentObj, std::move(data));
}

bool TipManager::ShowRobotStateTip(TipsUIData data)
{
    return OpenSingle<RobotStateTipPanel>(robotStateTipObj, std::move(data));
}

void TipManager::ShowActionTip()
{
    if (!IsOpen(actionTipObj))
        actionTipObj = ActionTip();
}

// The connection panel must have been set up once and no longer be active, so nothing passes
// before it first appears.
bool TipManager::MayShowWaiting() const
{
    const UIManager& panels = UIManager::Instance();
    return panels.CheckPanelIsInit(UIPanel::BlueConnectPanel) && !panels.GetPanelIsActive(UIPanel::BlueConnectPanel);
}

// Done and Declined stay silent. A lost link reads like a missing answer, unless the connect
// dialog is open.
void TipManager::ShowFailure(Outcome outcome)
{
    switch (outcome) {
    case Outcome::LinkLost:
        // The dialog that asks to connect the robot again already says what went wrong.
        if (IsOpen(m_needConnectTipObj))
            return;
        [[fallthrough]];
    case Outcome::NoAnswer:
        return ShowToast("TEXT_SendFailed", ToastText::Key);
    case Outcome::Busy:
        return ShowToast("TEXT_RobotBusy", ToastText::Key);
    case Outcome::Damaged:
        return ShowToast("TEXT_ProgramDamaged", ToastText::Key);
    case Outcome::TooLong:
        return ShowToast("TEXT_ProgramTooLong", ToastText::Key);
    case Outcome::Done:
    case Outcome::Declined:
        return;
    }
}

void TipManager::ConfirmFlightAction(std::function<void(bool confirmed)> answer)
{
    // The bar also holds 1 until the robot has reported since connecting, so the user is asked
    // then too. Any other state confirms at once, before this function returns.
    if (NavBar().RobotGroundState() != 1) {
        answer(true);
        return;
    }
    const bool isAsking = ShowRobotStateTip({
        .title = LanguageDataManager::GetUIValue("TEXT_ATP_Title"),
        .content = LanguageDataManager::GetUIValue("TIP_Play_Action"),
        .confirmAction = [answer] { answer(true); },
        .cancelAction = [answer] { answer(false); },
    });
    // No dialog means no button will ever answer, so the caller gets a refusal here instead of
    // waiting forever.
    if (!isAsking)
        answer(false);
}

void TipManager::ShowNeedConnectTip()
{
    const bool opened = ShowTips({
        .title = LanguageDataManager::GetUIValue("TEXT_Warning"),
        .content = LanguageDataManager::GetUIValue("TEXT_ConnectRobot"),
        .confirmText = LanguageDataManager::GetUIValue("TEXT_Connect"),
        .confirmAction = [this] { GoToConnectionScreen(); },
    });
    // Kept apart from `tipObj` so that `ShowFailure` can ask for this very dialog. If none opened,
    // the old handle stays.
    if (opened)
        m_needConnectTipObj = tipObj;
}

void TipManager::AskToLeaveUnsaved(std::function<void()> leave)
{
    // Not the dialog with a body: that one asks to connect a lost robot again, and must not be kept out. Staying is
    // the highlighted answer.
    const bool opened = ShowTipsWithoutContent({
        .title = LanguageDataManager::GetUIValue("TEXT_LeaveUnsaved"),
        .confirmText = LanguageDataManager::GetUIValue("TEXT_LeaveUnsaved_Stay"),
        .cancelText = LanguageDataManager::GetUIValue("TEXT_LeaveUnsaved_Leave"),
        .cancelAction = std::move(leave),
    });
    // Connecting again closes the screens anyway, and then there is nothing left to leave.
    if (opened)
        AddDisConnectDestory(tipNoContentObj);
}

void TipManager::AddDisConnectDestory(Overlay* overlay)
{
    // Drops null entries first, so that they do not pile up over many calls.
    DisConnectDestory.removeAll(nullptr);
    DisConnectDestory.append(overlay);
}

void TipManager::Start()
{
    // Both events can tell of a lost link, so `OnDisconnect` has to cope with being called twice
    // for one loss.
    BLEController& link = BLEController::Instance();
    Listen(link.DisConnectEvent, &TipManager::OnDisconnect);
    Listen(link.ConnectedDevChangeEvent, [this](const QString&, const QString&, bool connected) {
        if (!connected)
            OnDisconnect();
    });
}

void TipManager::CloseSingle(Overlay* overlay)
{
    if (overlay)
        overlay->Destroy();
}

void TipManager::OnDisconnect()
{
    // No question while one of these panels is active; any one of them is enough to skip it.
    for (const UIPanel id : {UIPanel::BlueConnectPanel, UIPanel::MainPanel, UIPanel::SettingPanel}) {
        if (UIManager::Instance().GetPanelIsActive(id))
            return;
    }
    ShowNeedConnectTip();
}

void TipManager::GoToConnectionScreen()
{
    // The list is emptied before the first overlay closes, so the loop walks its own copy and
    // later additions start afresh.
    for (Overlay* overlay : std::exchange(DisConnectDestory, {}))
        CloseSingle(overlay);
    UIManager::Instance().CloseAllPanel();
    // Must follow `CloseAllPanel`, which would otherwise close the connection panel as well.
    UIManager::Instance().ShowOverPanel(UIPanel::BlueConnectPanel);
}

} // namespace vorn
