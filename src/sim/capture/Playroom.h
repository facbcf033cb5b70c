#pragma once

#include <QImage>

namespace vorn {

/// What the simulated camera sees: a room with toy bricks, a bouncing ball and a lamp.
class Playroom {
public:
    /// The lamp's centre, in parts of the picture's width and height.
    static constexpr QPointF Lamp{0.2, 0.3};

    explicit Playroom(QSize size);

    QImage Picture(double time, bool isLampLit) const;

private:
    QImage m_room;
};

} // namespace vorn
