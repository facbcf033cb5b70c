/*
 * Declares the library screen, which owns the action list, the download centre and two groups of
 * radio buttons as child objects. QML reads them through constant properties, so the pointers must
 * stay the same for the panel's lifetime.
 */
#pragma once

#include "actions/download/DownCenter.h"
#include "actions/library/ActionList.h"
#include "app/ui/BasePanel.h"
#include "app/ui/Radio_Btns.h"

namespace vorn {

/// The user's actions on one tab and the download centre on the other.
class ActionsPanel : public vorn::BasePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel manager")
    Q_PROPERTY(vorn::ActionList* actions MEMBER m_actions CONSTANT)
    Q_PROPERTY(vorn::DownCenter* downCenter MEMBER m_downCenter CONSTANT)
    Q_PROPERTY(vorn::Radio_Btns* tabs MEMBER m_radio_btns CONSTANT)
    Q_PROPERTY(vorn::Radio_Btns* filters MEMBER m_second_menu_radio_btns CONSTANT)

public:
    explicit ActionsPanel(QObject* parent);

    void OnEnter() override;
    void OnResume() override;
    void OnExit() override;

    ActionList& Actions() const { return *m_actions; }
    // Asks the user before deleting, and refuses while an action plays. The list calls it as its
    // delete handler.
    void DeleteRobotActionData(const RobotActionModel& record);

    Q_INVOKABLE void OnEditor() { m_actions->OnEditor(); }
    Q_INVOKABLE void ShowHelp() const;

private:
    void SetUpNavBar();
    void NavBarCameraBtnEvent() const;
    void MenuBtns(const QString& name);
    void SecondMenuBtns(const QString& name);
    // Deletes without asking, so it is reached through the confirmation in DeleteRobotActionData.
    void Delete(const RobotActionModel& record);
    void DownActionToRobotCallback(const ActionModel& action);

    // Set in the constructor, since the list and the download centre take handlers bound to this
    // panel. The radio groups get theirs later, through Init.
    ActionList* m_actions;
    DownCenter* m_downCenter;
    Radio_Btns* m_radio_btns = new Radio_Btns(this);
    Radio_Btns* m_second_menu_radio_btns = new Radio_Btns(this);
};

} // namespace vorn
