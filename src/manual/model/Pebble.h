#pragma once

#include <QVector2D>
#include <QVector3D>

namespace vorn {

// The one solid that the robot is sculpted from: a tapered superellipsoid.
// Roundness runs from 1 (a circle) down towards 0 (a square with ever tighter corners).
struct Pebble {
    QVector3D at{};
    QVector3D radii{};
    float top = 1;    // roundness of the upper half, seen from the side
    float bottom = 1; // roundness of the lower half
    float plan = 1;   // roundness seen from above
    float taper = 0;  // the top is this fraction wider than the middle, and the bottom as much narrower
    QVector3D tilt{}; // Euler angles in degrees

    // These work in the pebble's own space, before `tilt` and `at`.
    QVector3D PointAt(float longitude, float latitude) const;
    QVector3D NormalAt(QVector3D point) const;
    // Where a ray that starts inside leaves the surface.
    QVector3D Exit(QVector3D start, QVector3D direction) const;
};

// A point of the unit outline with the given roundness.
QVector2D RoundedOutline(float angle, float roundness);

} // namespace vorn
