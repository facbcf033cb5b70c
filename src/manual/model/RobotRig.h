#pragma once

#include "manual/model/RobotPart.h"
#include "manual/model/Skeleton.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vorn {

// The pose and the marks of one robot. It needs no window; any number of RobotStage items can show it.
class RobotRig : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<qreal> pose READ Pose WRITE SetPose NOTIFY poseChanged)

public:
    explicit RobotRig(QObject* parent = nullptr);

    // Joint values as the robot counts them. Missing values are 0, extra ones are ignored, and nothing is clamped.
    QList<qreal> Pose() const;
    void SetPose(const QList<qreal>& values);

    // The same state as bone turns, that is after NeedReversal.
    const skeleton::Turns& Turns() const { return m_turns; }
    void SetTurns(const skeleton::Turns& turns);

    // The part that a joint moves, or the jet pack for 23; null for any other number.
    Q_INVOKABLE vorn::RobotPart* Part(int index) const { return m_parts.value(index); }

signals:
    void poseChanged();

private:
    void PlaceParts();

    skeleton::Turns m_turns{};
    QList<RobotPart*> m_parts;
};

} // namespace vorn
