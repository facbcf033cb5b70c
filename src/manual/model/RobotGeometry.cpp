/*
 * Sculpts all the meshes on first use, packs them into byte arrays and loads the chosen one into a
 * view's geometry. SetShape uses its number as an index into that list, so the list has to follow
 * the part numbers of the skeleton and then the Shape enum.
 */
#include "manual/model/RobotGeometry.h"

#include "manual/model/Sculpt.h"
#include "manual/model/Skeleton.h"

#include <cstddef>

namespace vorn {
namespace {

template <Mesh (*Left)()>
Mesh Right()
{
    Mesh mesh;
    mesh.AddMirrored(Left());
    return mesh;
}

// Copies the items' memory as it stands, so the bytes outlive the vector. T has to be a plain type
// without pointers of its own.
template <typename T>
QByteArray Bytes(const std::vector<T>& items)
{
    return {reinterpret_cast<const char*>(items.data()), static_cast<qsizetype>(items.size() * sizeof(T))};
}

/// A part's shape as the views take it.
struct Shape {
    QByteArray vertices;
    QByteArray indices;
    float reach = 0;
};

// Sculpted once, however many views show the robot, and shared by all of them.
const std::vector<Shape>& Shapes()
{
    using namespace sculpt;
    // The list holds 24 skeleton parts, 0 to 23, before Pelvis at 24. This check ties down only
    // that first name; the later ones match by their order alone.
    static_assert(RobotGeometry::Pelvis == skeleton::PartCount);
    static const std::vector<Shape> shapes = [] {
        // clang-format off
        const std::vector<Mesh> meshes{
            Hip(), Thigh(), Knee(), Calf(), Ankle(), Foot(),
            Right<Hip>(), Right<Thigh>(), Right<Knee>(), Right<Calf>(), Right<Ankle>(), Right<Foot>(),
            Shoulder(), Arm(), Elbow(), Forearm(),
            Right<Shoulder>(), Right<Arm>(), Right<Elbow>(), Right<Forearm>(),
            Torso(), Neck(), Head(), Pack(),
            Pelvis(), OpenEyes(), HappyEyes(), ClosedEyes(), PackLamp(), Feather(), FeatherLamp(), Flame()};
        // clang-format on
        std::vector<Shape> result;
        for (const Mesh& mesh : meshes) {
            // The farthest vertex from the pivot gives half the side of a cube around the pivot,
            // which SetShape passes on as the bounds.
            float reach = 0;
            for (const Mesh::Vertex& vertex : mesh.Vertices())
                reach = std::max(reach, vertex.position.length());
            result.push_back({Bytes(mesh.Vertices()), Bytes(mesh.Indices()), reach});
        }
        return result;
    }();
    return shapes;
}

} // namespace

void RobotGeometry::SetShape(int shape)
{
    // A number outside the list leaves the present shape in place. As m_shape starts at -1, the
    // first valid number is loaded, even 0.
    if (shape == m_shape || shape < 0 || shape >= std::ssize(Shapes()))
        return;
    m_shape = shape;
    const auto& [vertices, indices, reach] = Shapes()[static_cast<size_t>(shape)];
    // Drops the attributes of the previous shape, which would otherwise pile up with each change.
    clear();
    setStride(sizeof(Mesh::Vertex));
    addAttribute(Attribute::PositionSemantic, offsetof(Mesh::Vertex, position), Attribute::F32Type);
    addAttribute(Attribute::NormalSemantic, offsetof(Mesh::Vertex, normal), Attribute::F32Type);
    addAttribute(Attribute::ColorSemantic, offsetof(Mesh::Vertex, color), Attribute::F32Type);
    addAttribute(Attribute::TexCoord0Semantic, offsetof(Mesh::Vertex, glossAndGlow), Attribute::F32Type);
    addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
    setVertexData(vertices);
    setIndexData(indices);
    setBounds({-reach, -reach, -reach}, {reach, reach, reach});
    update();
    emit shapeChanged();
}

} // namespace vorn
