#pragma once

#include "engine/Behaviour.h"
#include "engine/Property.h"

#include <QPointF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace vorn {

/// The motion of a panel that slides away to one side. A template moves its item by `offset`.
class Side_Popup_Panel : public vorn::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QSizeF size MEMBER m_size NOTIFY setUpChanged)
    Q_PROPERTY(Direction direction MEMBER m_Direction NOTIFY setUpChanged)
    /// The share of the remaining way that one tick covers.
    Q_PROPERTY(qreal speed MEMBER Speed NOTIFY setUpChanged)
    /// Whether it is open when it starts.
    Q_PROPERTY(bool isOpened MEMBER m_isOpened NOTIFY setUpChanged)
    /// From the open position, with y downward.
    VORN_PROPERTY(QPointF, offset, Offset, {})
    /// Both show until the panel starts, which hides one of them.
    VORN_PROPERTY(bool, contentShown, ContentShown, true)
    VORN_PROPERTY(bool, openBtnShown, OpenBtnShown, true)

public:
    enum Direction { Up, Down, Left, Right };
    Q_ENUM(Direction)

    explicit Side_Popup_Panel(QObject* parent = nullptr) : Behaviour(parent) {}

    QPointF GetTargetPos() const;
    /// Places the panel. Opened, it hides the open button; closed, its content.
    Q_INVOKABLE void Init(bool isOpened);
    Q_INVOKABLE void OpenBtnEvent();
    Q_INVOKABLE void CloseBtnEvent();

signals:
    void setUpChanged();
    /// For a template that folds something else away with the panel.
    void closing();

protected:
    void Start() override { Init(m_isOpened); }
    void FixedUpdate() override { MovePanel(); }

private:
    enum class PanelState { Idle, Open, Close };

    void MovePanel();

    QSizeF m_size{0, 0};
    Direction m_Direction = Left;
    qreal Speed = 0.4;
    bool m_isOpened = true;
    PanelState m_panelState = PanelState::Idle;
};

} // namespace vorn
