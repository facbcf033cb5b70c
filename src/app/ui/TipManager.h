#pragma once

#include "app/ui/Dialogs.h"
#include "app/ui/NavBarPanel.h"
#include "app/ui/OverlayRequests.h"
#include "link/BagPlayLocalActionFile.h"
#include "link/LinkUi.h"

#include <QPointer>

namespace vorn {

struct ActionModel;
struct MissionModel;
enum class PartType : int;

/// Opens everything that is drawn over the screens, holds the top bar, and reacts to the loss of the robot.
class TipManager : public vorn::Behaviour, public LinkUi {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the main scene")
    Q_PROPERTY(vorn::NavBarPanel* navBar MEMBER m_navBarPanel CONSTANT)
    VORN_PROPERTY(bool, waiting, Waiting, false)

public:
    /// Called like a method, it opens a new overlay of the class that a feature has registered for it, and passes
    /// its arguments to that class's `Open`. Until then it does nothing.
    template <class... Args>
    class Opener {
    public:
        template <class T>
        void Register()
        {
            m_open = [](Args... args) -> Overlay* { return Instance().Open<T>(std::forward<Args>(args)...); };
        }
        Overlay* operator()(Args... args) const { return m_open ? m_open(std::forward<Args>(args)...) : nullptr; }

    private:
        Overlay* (*m_open)(Args...) = nullptr;
    };

    static TipManager& Instance() { return static_cast<TipManager&>(LinkUi::Instance()); }

    NavBarPanel& NavBar() const { return *m_navBarPanel; }

    void ShowToast(const QString& text, ToastText kind);

    // One of each at a time: a call while one is open is dropped, and returns false.
    bool ShowTips(TipsUIData data) { return OpenSingle<TipsPanel>(tipObj, std::move(data)); }
    bool ShowTipsWithoutContent(TipsUIData data);
    bool ShowRobotStateTip(TipsUIData data);
    void ShowActionTip();
    void CloseTips() { CloseSingle(tipObj); }
    void CloseTipsWithoutContent() { CloseSingle(tipNoContentObj); }
    void CloseRobotStateTip() { CloseSingle(robotStateTipObj); }
    void CloseActionTip() { CloseSingle(actionTipObj); }

    /// What `ShowActionTip` opens.
    Opener<> ActionTip;
    Opener<ValueRequest> OpenGetValuePlane;
    Opener<BagValueRequest> OpenGetBagValPanel;
    /// The mission, the time used in milliseconds, and which game it belongs to.
    Opener<const MissionModel&, qint64, ProgramKind> ShowPassedMissionTipPanel;
    /// The mission's name key, its index, and which game it belongs to.
    Opener<const QString&, int, ProgramKind> ShowGetRankTipPanel;
    Opener<> ShowPassedAllMissionTipPanel;
    /// What receives each chosen sound key, and the current key. Without the former, sounds can only be heard.
    Opener<std::function<void(const QString&)>, const QString&> ShowAudioTipPlanel;
    Opener<const ActionModel&, std::function<void(const ActionModel&)>> ShowmDownCenterItemDetailTipPanel;
    Opener<PartType, std::function<void()>> ShowActionPartTipPanel;
    Opener<TutorialRequest> ShowControlTutorialTipPanel;
    /// The video's type.
    Opener<const QString&> ShowTeachVideoTipPanel;
    Opener<const std::vector<NotificationModel>&> ShowNotificationTipPanel;
    Opener<> ShowPermissionListPanel;
    Opener<> ShowPermissionListPanelCN;

    void ShowFailure(Outcome outcome) override;
    void ConfirmFlightAction(std::function<void(bool confirmed)> answer) override;

    void ShowNeedConnectTip();
    /// Asks whether to stay or to leave and lose unsaved work; `leave` runs only on the latter. Dropped while a
    /// dialog of the same kind is open.
    void AskToLeaveUnsaved(std::function<void()> leave);
    /// The overlay goes when the user, having lost the robot, chooses to connect again.
    void AddDisConnectDestory(Overlay* overlay);
    void RemoveDisConnectDestory(Overlay* overlay) { DisConnectDestory.removeOne(overlay); }

signals:
    void overlayOpened(vorn::View* overlay);

protected:
    void Start() override;
    /// Not before the connection screen has been made, nor while that is in view.
    bool MayShowWaiting() const override;
    void SetWaitingShown(bool shown) override { SetWaiting(shown); }

private:
    template <class T, class... Args>
    T* Open(Args&&... args)
    {
        auto* overlay = new T(this);
        overlay->Open(std::forward<Args>(args)...);
        emit overlayOpened(overlay);
        return overlay;
    }

    template <class T>
    bool OpenSingle(QPointer<Overlay>& slot, TipsUIData data)
    {
        if (IsOpen(slot))
            return false;
        slot = Open<T>(std::move(data));
        return true;
    }

    static bool IsOpen(const Overlay* overlay) { return overlay && !overlay->IsDestroyed(); }
    static void CloseSingle(Overlay* overlay);
    void OnDisconnect();
    void GoToConnectionScreen();

    NavBarPanel* m_navBarPanel = new NavBarPanel(this);
    QPointer<Overlay> tipObj;
    QPointer<Overlay> m_needConnectTipObj;
    QPointer<Overlay> tipNoContentObj;
    QPointer<Overlay> robotStateTipObj;
    QPointer<Overlay> actionTipObj;
    QList<QPointer<Overlay>> DisConnectDestory;
};

/// The usual toast: the text of a key.
inline void Toast(const QString& key)
{
    TipManager::Instance().ShowToast(key, ToastText::Key);
}

} // namespace vorn
