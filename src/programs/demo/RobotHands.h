#pragma once

#include "engine/Event.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace vorn {

class SimRobot;

/// What a user's hands would do with a real robot, for the demo's second window.
class RobotHands : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the demo")
    /// Per joint: its text key, minimum and maximum.
    Q_PROPERTY(QVariantList joints READ Joints CONSTANT)
    Q_PROPERTY(QList<int> angles READ Angles NOTIFY changed)
    Q_PROPERTY(QList<bool> released READ Released NOTIFY changed)
    Q_PROPERTY(bool isOn READ IsOn WRITE SetOn NOTIFY changed)
    Q_PROPERTY(bool isOnGround READ IsOnGround WRITE SetOnGround NOTIFY changed)

public:
    explicit RobotHands(SimRobot& robot);

    static QVariantList Joints();
    QList<int> Angles() const;
    QList<bool> Released() const;
    bool IsOn() const;
    void SetOn(bool on);
    bool IsOnGround() const;
    void SetOnGround(bool onGround);

    Q_INVOKABLE void Bend(int joint, int angle);

signals:
    void changed();

private:
    SimRobot& m_robot;
    Subscription m_changes;
};

} // namespace vorn
