#pragma once

#include "manual/model/Skeleton.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vorn {

// One rigid piece of the robot as the view needs it: where it is and how it is painted.
class RobotPart : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Parts belong to a RobotRig")
    Q_PROPERTY(QVector3D position READ Position NOTIFY placementChanged)
    Q_PROPERTY(QQuaternion rotation READ Rotation NOTIFY placementChanged)
    Q_PROPERTY(Mark mark MEMBER m_mark WRITE SetMark NOTIFY markChanged)

public:
    enum class Mark { Normal, Error, Hint };
    Q_ENUM(Mark)

    using QObject::QObject;

    QVector3D Position() const { return m_placement.position; }
    QQuaternion Rotation() const { return m_placement.rotation; }
    void SetPlacement(const skeleton::Placement& placement);
    void SetMark(Mark mark);

signals:
    void placementChanged();
    void markChanged();

private:
    skeleton::Placement m_placement;
    Mark m_mark = Mark::Normal;
};

} // namespace vorn
