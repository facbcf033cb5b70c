#pragma once

#include "engine/Behaviour.h"
#include "engine/Property.h"
#include "records/PartType.h"
#include "records/RobotActionModel.h"

#include <QPointF>
#include <QtQml/qqmlregistration.h>

namespace vorn {

/// One row of the action list. A tap plays it, and a long press shows the accessories it needs.
class MyActionItem : public vorn::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the action list")
    VORN_PROPERTY(QString, name, Name, {})
    /// 1 ground, 2 flight, 3 both.
    VORN_PROPERTY(int, sign, Sign, 1)
    VORN_PROPERTY(bool, isLocal, IsLocal, false)
    VORN_PROPERTY(bool, isBlock, IsBlock, false)
    VORN_PROPERTY(QStringList, parts, Parts, {})
    /// The share of the play that is still to come.
    VORN_PROPERTY(qreal, fill, Fill, 0)
    VORN_PROPERTY(bool, editing, Editing, false)

public:
    using PlayHandler = std::function<void(const QString& name, ActionType type, const RobotActionModel& record)>;
    using DeleteHandler = std::function<void(const RobotActionModel& record)>;

    /// Without a tap handler the previous one stays.
    void Init(const RobotActionModel& record, PlayHandler btnEvent, DeleteHandler deleteAction);
    void CheckSign(int filter) { m_isShown = (Sign() & ~filter) == 0; }
    bool IsShown() const { return m_isShown; }
    void SetVal(int percent) { SetFill(std::max(0.0, 1 - percent / 100.0)); }
    void OnEdit(bool on) { SetEditing(on); }
    void ActionBtnEvent();

    Q_INVOKABLE void OnDelete();
    // Positions are in the window's pixels.
    Q_INVOKABLE void OnPointerDown(QPointF position);
    Q_INVOKABLE void OnPointerMove(QPointF position);
    Q_INVOKABLE void OnPointerUp();
    /// The list has taken the press over, to scroll.
    Q_INVOKABLE void OnPointerCancel() { isTriggerEvent = true; }

protected:
    void Update() override;

private:
    RobotActionModel _actionModel;
    PartType _partType = PartType::None;
    PlayHandler BtnEvent;
    DeleteHandler DeleteAction;
    bool m_isShown = true;
    double downTime = 0;
    QPointF pointPos;
    /// The press has been used up.
    bool isTriggerEvent = true;
};

} // namespace vorn
