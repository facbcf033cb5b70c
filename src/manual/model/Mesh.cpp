/*
 * Builds the triangles of rounded bodies and of the plates that lie on them. Both Add methods only
 * describe a surface, as a function from an angle and a row to a point and normal in the pebble's
 * own untilted space. AddGrid samples it, applies tilt and place, and joins the samples into
 * triangles. Everything is appended, so several shapes share one mesh.
 */
#include "manual/model/Mesh.h"

#include <QQuaternion>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vorn {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Segments around an outline: just enough to look round, because software rendering pays for every triangle.
// A multiple of four keeps the outline symmetrical.
int Segments(float radius)
{
    // Never below 8. Radius 16 gives lround(10), so 40 segments; a radius four times as large gets
    // only about twice as many.
    return 4 * std::max(2, static_cast<int>(std::lround(2.5f * std::sqrt(radius))));
}

QVector4D Linear(QRgb color)
{
    // A power of 2.2 approximates the step from sRGB to linear light. The colour's own alpha is
    // dropped for 1.
    const auto channel = [](int value) { return std::pow(static_cast<float>(value) / 255, 2.2f); };
    return {channel(qRed(color)), channel(qGreen(color)), channel(qBlue(color)), 1};
}

QVector2D PlatePoint(const Plate& plate, QVector2D unit)
{
    // Pinches the upper half only, most at the middle: a pinch of 0.2 scales the height there by
    // 0.8, and at x = 1 or -1 next to nothing is left of it.
    const float dip = unit.y() > 0 ? plate.pinch * std::exp(-9 * unit.x() * unit.x()) : 0;
    return plate.at + unit * plate.radii * QVector2D(1, 1 - dip) + QVector2D(0, plate.bend * unit.x() * unit.x());
}

} // namespace

void Mesh::Add(const Pebble& pebble, const Paint& paint)
{
    const int columns = Segments(std::max(pebble.radii.x(), pebble.radii.z()));
    const int rows = Segments(pebble.radii.y()) / 2 + 2;
    AddGrid(pebble, paint, columns, rows, [&](float angle, int row) {
        // Runs from -Pi/2 at row 0 to Pi/2 at the last row, so the grid closes at both poles.
        const QVector3D point = pebble.PointAt(angle, Pi * (static_cast<float>(row) / static_cast<float>(rows) - 0.5f));
        return Sample{point, pebble.NormalAt(point)};
    });
}

void Mesh::Add(const Pebble& base, const Plate& plate, const Paint& paint)
{
    const float radius = std::max(plate.radii.x(), plate.radii.y());
    const int rings = 1 + static_cast<int>(radius / 2.5f);
    const QQuaternion facing = QQuaternion::fromEulerAngles(plate.facing);

    // Row 0 is a skirt that sinks into the base; the other rows run from the rim to the centre.
    AddGrid(base, paint, Segments(radius) * 3 / 2, rings + 1, [&](float angle, int row) {
        const QVector2D rim = RoundedOutline(angle, plate.roundness);
        const float inward = static_cast<float>(std::max(row - 1, 0)) / static_cast<float>(rings);
        // The power of 1.5 crowds the rows near the rim: with 4 rings the outline is scaled by 1,
        // 0.875, 0.65, 0.35 and 0.
        const QVector2D flat = PlatePoint(plate, rim * (1 - inward * std::sqrt(inward)));
        const QVector3D point = base.Exit(facing * QVector3D(flat), facing * QVector3D(0, 0, 1));
        const QVector3D normal = base.NormalAt(point);
        if (row > 0)
            return Sample{point + normal * plate.lift, normal};
        const QVector3D outward = facing * QVector3D(rim.normalized());
        // Slightly outside the rim and below the surface, without the lift, so the skirt closes
        // the gap under the raised plate. Its normal points sideways, which shades it as an edge.
        return Sample{point + outward * 0.25f - normal * 0.2f, outward};
    });
}

// The other mesh must not be this one, because m_vertices grows while the other's vertices are
// read.
void Mesh::AddMirrored(const Mesh& other)
{
    const auto first = static_cast<std::uint32_t>(m_vertices.size());
    for (Vertex vertex : other.m_vertices) {
        vertex.position.setX(-vertex.position.x());
        vertex.normal.setX(-vertex.normal.x());
        m_vertices.push_back(vertex);
    }
    // A reflection turns triangles inside out; reading them backward turns them back.
    for (auto index = other.m_indices.rbegin(); index != other.m_indices.rend(); ++index)
        m_indices.push_back(first + *index);
}

void Mesh::AddGrid(const Pebble& space, const Paint& paint, int columns, int rows,
                   const std::function<Sample(float angle, int row)>& sample)
{
    const QQuaternion tilt = QQuaternion::fromEulerAngles(space.tilt);
    const QVector4D color = Linear(paint.color);
    const auto first = static_cast<std::uint32_t>(m_vertices.size());
    const auto index = [&](int column, int row) {
        // The remainder joins the last column to the first without a duplicate seam: with 8
        // columns, column 8 of row 1 is vertex 8, the same as column 0.
        return first + static_cast<std::uint32_t>(row * columns + column % columns);
    };

    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Sample point = sample(2 * Pi * static_cast<float>(column) / static_cast<float>(columns), row);
            m_vertices.push_back(
                {space.at + tilt * point.position, tilt * point.normal, color, {paint.gloss, paint.glow}});
            // The last row adds vertices but starts no triangles, since there is no row after it
            // to join.
            if (row == rows)
                continue;
            m_indices.insert(m_indices.end(), {index(column, row), index(column + 1, row), index(column, row + 1)});
            // The last row ends in a single point, where a second triangle would have no area.
            if (row + 1 < rows)
                m_indices.insert(m_indices.end(),
                                 {index(column + 1, row), index(column + 1, row + 1), index(column, row + 1)});
        }
    }
}

} // namespace vorn
