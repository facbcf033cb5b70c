#pragma once

#include <QQuick3DGeometry>
#include <QtQml/qqmlregistration.h>

namespace vorn {

// Hands one of the robot's sculpted shapes to Qt Quick 3D.
class RobotGeometry : public QQuick3DGeometry {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int shape MEMBER m_shape WRITE SetShape NOTIFY shapeChanged)

public:
    // The numbers below these are the parts of the skeleton.
    enum Shape { Pelvis = 24, OpenEyes, HappyEyes, ClosedEyes, PackLamp, Feather, FeatherLamp, Flame };
    Q_ENUM(Shape)

    using QQuick3DGeometry::QQuick3DGeometry;

    void SetShape(int shape);

signals:
    void shapeChanged();

private:
    int m_shape = -1;
};

} // namespace vorn
