/*
 * Declares a list row that holds a robot's address, name and connection state, and passes taps on
 * to the link.
 */
#pragma once

#include "engine/Property.h"

#include <QtQml/qqmlregistration.h>

#include <functional>

namespace vorn {

/// One robot in the connection screen's list.
class BluetoothItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the connection screen")

public:
    enum ConnectState { Idle, Connecting, Connected };
    Q_ENUM(ConnectState)

private:
    VORN_PROPERTY_IN(QString, name, Name, _name, {})
    VORN_PROPERTY_IN(ConnectState, connectType, ConnectType, connectType, Idle)

public:
    // Has to run before the first tap: it sets the callback that ConnectBtnEvent calls, and an
    // empty std::function throws when called.
    void SetVal(const QString& address, const QString& name, std::function<void()> onConnect);
    QString Address() const { return _address; }
    void SetIsConnected(ConnectState state) { SetConnectType(state); }
    void SetCanClick(bool canClick) { CanClick = canClick; }

    Q_INVOKABLE void ConnectBtnEvent();

private:
    void DisConnectBtnEvent();

    QString _address;
    std::function<void()> connectCall;
    // Turned off by the connection screen during an attempt, so that a second row can't start
    // another.
    bool CanClick = true;
};

} // namespace vorn
