#pragma once

#include "engine/Event.h"

#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

namespace vorn {

/// One step of a pointer, in the window's pixels.
struct PointerEventData {
    QPointF position;
    /// Since the pointer's last event.
    QPointF delta;
};

/// The area over which a drag turns the robot model. Its template reports each step of a drag.
class ControlModleRotate : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    static inline Event<const PointerEventData&> RotatePlaneOnDrag;

    Q_INVOKABLE void OnDrag(QPointF position, QPointF delta) { RotatePlaneOnDrag.Raise({position, delta}); }
};

} // namespace vorn
