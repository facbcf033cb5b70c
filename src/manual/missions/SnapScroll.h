#pragma once

#include "engine/Behaviour.h"
#include "engine/Property.h"

#include <QtQml/qqmlregistration.h>

namespace vorn {

/// The motion of a carousel: it settles on the nearest card, which grows while those beside it shrink.
/// Positions run from 0 at the first card to 1 at the last. SnapStrip.qml shows it.
class SnapScroll : public vorn::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    VORN_PROPERTY(int, currentIndex, CurrentIndex, 0)
    /// One per card.
    VORN_PROPERTY(QList<qreal>, scales, Scales, {})

public:
    /// `reach` is how many cards on each side of the current one change their size.
    explicit SnapScroll(QObject* parent, int reach = 1) : Behaviour(parent), m_reach(reach) {}

    /// Starts on the first card.
    void SetCardCount(int count);

    /// Where the view is, and whether the user holds it there.
    Q_INVOKABLE void Scrolled(qreal position, bool isHeld);

signals:
    void scrollRequested(qreal position);

protected:
    void Update() override;

private:
    float Distance() const;
    void EaseScales();

    int m_reach;
    qreal scroll_pos = 0;
    bool m_isHeld = false;
};

} // namespace vorn
