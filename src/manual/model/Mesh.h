#pragma once

#include "manual/model/Pebble.h"

#include <QRgb>
#include <QVector4D>

#include <cstdint>
#include <functional>
#include <vector>

namespace vorn {

struct Paint {
    QRgb color = 0;
    float gloss = 0;
    float glow = 0;
};

// A raised plate that hugs a pebble. It is drawn flat, as seen from `facing`, and projected onto the surface.
struct Plate {
    QVector2D at{};
    QVector2D radii{};
    float roundness = 1;
    float bend = 0;     // how far both ends curl upward
    float pinch = 0;    // the fraction by which the upper edge dips in the middle
    float lift = 0.4f;  // height above the pebble
    QVector3D facing{}; // Euler angles in degrees; zero is the pebble's front
};

// Triangles that carry their paint, so that a whole part is a single draw call.
class Mesh {
public:
    struct Vertex {
        QVector3D position;
        QVector3D normal;
        QVector4D color; // linear
        QVector2D glossAndGlow;
    };

    void Add(const Pebble& pebble, const Paint& paint);
    void Add(const Pebble& base, const Plate& plate, const Paint& paint);
    // Adds the other mesh reflected from left to right.
    void AddMirrored(const Mesh& other);

    const std::vector<Vertex>& Vertices() const { return m_vertices; }
    const std::vector<std::uint32_t>& Indices() const { return m_indices; }

private:
    struct Sample {
        QVector3D position;
        QVector3D normal;
    };

    void AddGrid(const Pebble& space, const Paint& paint, int columns, int rows,
                 const std::function<Sample(float angle, int row)>& sample);

    std::vector<Vertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
};

} // namespace vorn
