/*
 * Holds the state that the remote control's QML reads and the entry points it calls. The mode
 * decides which pair of gesture lists is visible through leftHand and rightHand, so changing isSky
 * renews both lists and the action codes with one signal. Each list keeps its own choice, and
 * switching modes therefore loses nothing.
 */
#pragma once

#include "actions/control/GestureChoice.h"
#include "actions/control/JetPackControls.h"
#include "app/ui/BasePanel.h"

namespace vorn {

/// Remote control.
class ControlPanel : public vorn::BasePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel manager")
    Q_PROPERTY(vorn::Radio_Btns* modes MEMBER m_chooseMode_radio_btns CONSTANT)
    Q_PROPERTY(vorn::JetPackControls* jetPack MEMBER m_jetPack CONSTANT)
    /// These three follow the mode.
    Q_PROPERTY(vorn::GestureChoice* leftHand READ LeftHand NOTIFY isSkyChanged)
    Q_PROPERTY(vorn::GestureChoice* rightHand READ RightHand NOTIFY isSkyChanged)
    Q_PROPERTY(QList<int> actionCodes READ ActionCodes NOTIFY isSkyChanged)
    VORN_PROPERTY_IN(bool, isSky, IsSky, isSky, false)
    /// The choice list that is open, if any.
    VORN_PROPERTY(vorn::GestureChoice*, openList, OpenList, nullptr)
    VORN_PROPERTY(bool, hasPackage, HasPackage, true)
    VORN_PROPERTY(bool, isBagOpen, IsBagOpen, false)
    /// False while the recording screen has the robot picture's place.
    VORN_PROPERTY(bool, showsRobot, ShowsRobot, true)

public:
    explicit ControlPanel(QObject* parent);

    void OnEnter() override;
    void OnResume() override;
    void OnExit() override;

    Q_INVOKABLE void BtnClick(const QString& name);
    // Takes the code straight from the caller and leaves the stored choice of either hand
    // untouched.
    Q_INVOKABLE void PlayListAction(int code);
    /// On the background.
    Q_INVOKABLE virtual void OnPointerDown();

private:
    // Both hands are looked up anew on each call, so a pointer kept across a mode change may
    // belong to the other mode.
    GestureChoice* LeftHand() const { return IsSky() ? m_skyLeft : m_landLeft; }
    GestureChoice* RightHand() const { return IsSky() ? m_skyRight : m_landRight; }
    QList<int> ActionCodes() const;

    void TakeOverScreen();
    void ChooseMode(const QString& name);
    void ShowHandPanel(GestureChoice* list);
    void RestBtnEvent();
    void PackageStateEvent(int state);
    void NavBarCameraBtnEvent();
    // True means that the move was handed to the question and the caller must not play it.
    bool AsksBeforePlaying(const std::function<void()>& play) const;
    void ShowTutorial();
    void TipEvent(int step);
    Routine CheckGetInData();
    Routine SendStopAndContinue();

    Radio_Btns* m_chooseMode_radio_btns = new Radio_Btns(this);
    JetPackControls* m_jetPack = new JetPackControls(this);
    // Codes outside a list are ignored when a choice is stored, so a new gesture has to be added
    // here as well.
    GestureChoice* m_landLeft = new GestureChoice(&ControlData::LandLeft, {0, 1, 20, 21, 22, 23, 24}, this);
    GestureChoice* m_landRight = new GestureChoice(&ControlData::LandRight, {30, 31, 32, 33, 34}, this);
    GestureChoice* m_skyLeft = new GestureChoice(&ControlData::SkyLeft, {10, 11, 41, 42, 43, 44}, this);
    GestureChoice* m_skyRight = new GestureChoice(&ControlData::SkyRight, {51, 52, 53, 54}, this);
    // Set by PackageStateEvent and awaited by CheckGetInData, which clears it before asking.
    bool isCheckPackageDone = false;
};

} // namespace vorn
