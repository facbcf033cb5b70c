/*
 * Describes the solid in two ways: PointAt walks the surface from two angles, while Level tells
 * how far in or out a given point lies, and NormalAt and Exit rest on Level. Both apply the same
 * roundness and taper, so a change to the shape's formula has to be made in both or normals and
 * exits no longer fit the surface.
 */
#include "manual/model/Pebble.h"

#include <algorithm>
#include <cmath>

namespace vorn {
namespace {

float SignedPower(float value, float exponent)
{
    // Small exponents would blow the rounding error of a sine up to a visible gap.
    return std::abs(value) < 1e-5f ? 0 : std::copysign(std::pow(std::abs(value), exponent), value);
}

// Below 1 inside the pebble, above 1 outside.
float Level(const Pebble& pebble, QVector3D point)
{
    const QVector3D unit = point / pebble.radii;
    // The clamp keeps points above or below the pebble from stretching the taper past its value at
    // the poles.
    const float width = 1 + pebble.taper * std::clamp(unit.y(), -1.0f, 1.0f);
    const auto norm = [](float a, float b, float roundness) {
        return std::pow(std::pow(std::abs(a), 2 / roundness) + std::pow(std::abs(b), 2 / roundness), roundness / 2);
    };
    return norm(norm(unit.x(), unit.z(), pebble.plan) / width, unit.y(), unit.y() > 0 ? pebble.top : pebble.bottom);
}

} // namespace

QVector2D RoundedOutline(float angle, float roundness)
{
    return {SignedPower(std::cos(angle), roundness), SignedPower(std::sin(angle), roundness)};
}

QVector3D Pebble::PointAt(float longitude, float latitude) const
{
    const QVector2D side = RoundedOutline(latitude, latitude > 0 ? top : bottom);
    const QVector2D ring = RoundedOutline(longitude, plan) * side.x() * (1 + taper * side.y());
    return QVector3D(ring.y(), side.y(), ring.x()) * radii;
}

QVector3D Pebble::NormalAt(QVector3D point) const
{
    constexpr float Step = 0.02f;
    // Level grows outwards, so its slope points out of the solid; only the direction survives the
    // normalizing.
    const auto slope = [&](QVector3D step) { return Level(*this, point + step) - Level(*this, point - step); };
    return (QVector3D(slope({Step, 0, 0}), slope({0, Step, 0}), slope({0, 0, Step})) / Step).normalized();
}

QVector3D Pebble::Exit(QVector3D start, QVector3D direction) const
{
    constexpr float Precision = 0.005f;
    // Each step is tried once and kept only if it stays inside, so the result never overshoots the
    // surface. With an exit 5.3 away and a first step of 8, it takes 4, 1 and 0.25 and refuses 8,
    // 2 and 0.5. The direction should have unit length, or the steps no longer measure distance.
    for (float step = radii.length(); step > Precision; step /= 2) {
        if (Level(*this, start + direction * step) < 1)
            start += direction * step;
    }
    return start;
}

} // namespace vorn
