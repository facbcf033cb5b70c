#pragma once

#include "app/ui/View.h"
#include "manual/views/MainModeAniController.h"

#include <QPointF>

namespace vorn {

/// The home screen's robot, which the user can turn a little by dragging.
class MainPanelBgController : public vorn::View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made with the model's scene")
    Q_PROPERTY(vorn::MainModeAniController* animator MEMBER m_animator CONSTANT)
    /// In degrees: x is the yaw and y the pitch.
    VORN_PROPERTY(QPointF, turn, Turn, {})

public:
    /// Is active, and moves, only while `home` is the screen in use.
    explicit MainPanelBgController(View* home);

    Q_INVOKABLE void OnBeginDrag() { CanDrag = true; }
    Q_INVOKABLE void OnEndDrag() { CanDrag = false; }
    /// In units of the canvas, y upward.
    Q_INVOKABLE void OnDrag(qreal dx, qreal dy);

protected:
    void OnEnable() override;

private:
    Routine RotateCameraToNormal();

    MainModeAniController* m_animator = new MainModeAniController(this);
    bool CanDrag = false;
    qreal RotateHSum = 0;
    qreal RotateVSum = 0;
    /// Where the robot stands when it is not springing back from a limit.
    QPointF LastStandRotate;
    RoutineHandle m_springBack;
};

} // namespace vorn
