/*
 * Sculpts the left leg as six meshes, from the hip to the foot, each around its own pivot. In the
 * rest pose neighbours overlap in height, so changing a radius or a centre can open a gap at a
 * joint.
 */
#include "manual/model/Sculpt.h"

namespace vorn::sculpt {
namespace {

// The half length goes into the y radius because Sideways lays that axis across the robot; the
// knee's axle thus reaches 5.2 to either side.
Pebble Axle(float radius, float halfLength)
{
    return {.radii = {radius, halfLength, radius}, .top = 0.45f, .bottom = 0.45f, .tilt = Sideways};
}

} // namespace

Mesh Hip()
{
    Mesh mesh;
    mesh.Add({.at = {0, -0.5f, 0}, .radii = {5.6f, 5.6f, 5.6f}}, Rubber);
    mesh.Add({.at = {5.4f, 0.6f, 0}, .radii = {4.8f, 2.4f, 5.2f}, .bottom = 0.6f, .tilt = {0, 0, -76}}, Amber);
    return mesh;
}

Mesh Thigh()
{
    Mesh mesh;
    mesh.Add({.at = {0, -7, 0}, .radii = {6.6f, 8, 6.9f}, .top = 0.6f, .bottom = 0.55f, .plan = 0.9f, .taper = 0.12f},
             Slate);
    return mesh;
}

Mesh Knee()
{
    Mesh mesh;
    mesh.Add(Axle(4.4f, 5.2f), Rubber);
    mesh.Add({.at = {0, -6.6f, 0}, .radii = {6, 5.4f, 6.2f}, .top = 0.6f, .bottom = 0.6f, .taper = -0.08f}, Pearl);
    // Its front lies at 7.2, ahead of the 6.2 of the pebble behind it, so the kneecap stands out.
    mesh.Add({.at = {0, -0.6f, 4.4f}, .radii = {4.3f, 4.6f, 2.8f}, .top = 0.85f, .taper = 0.12f}, Amber);
    return mesh;
}

Mesh Calf()
{
    Mesh mesh;
    mesh.Add(Axle(2.6f, 7.6f), Slate);
    const Pebble boot{
        .at = {0, -4.2f, 0}, .radii = {7.3f, 5.8f, 7.5f}, .top = 0.6f, .bottom = 0.4f, .plan = 0.9f, .taper = -0.1f};
    mesh.Add(boot, Pearl);
    mesh.Add(boot, {.at = {0, 0.8f}, .radii = {3, 0.9f}, .roundness = 0.6f, .lift = 0.25f}, Cyan);
    return mesh;
}

Mesh Ankle()
{
    Mesh mesh;
    mesh.Add({.at = {0, 0.4f, 0}, .radii = {7.2f, 2.4f, 7.4f}, .top = 0.7f, .bottom = 0.7f, .plan = 0.9f}, Rubber);
    return mesh;
}

Mesh Foot()
{
    Mesh mesh;
    const Pebble shoe{
        .at = {0, -1.8f, 3.3f}, .radii = {7.8f, 4.8f, 12.3f}, .top = 0.85f, .bottom = 0.3f, .plan = 0.75f};
    mesh.Add(shoe, Slate);
    mesh.Add(shoe, {.at = {0, 0.4f}, .radii = {5.9f, 3}, .roundness = 0.7f, .bend = -0.7f, .lift = 0.5f}, Amber);
    // The underside lies at -5.7 - 1.3 = -7. The offsets from the hip down put the foot's pivot at
    // 51 - 2 - 17 - 11 - 11 - 3 = 7, so the sole rests at height 0. A change here or in the
    // skeleton's offsets must keep that sum.
    mesh.Add({.at = {0, -5.7f, 3.3f}, .radii = {8.3f, 1.3f, 12.9f}, .top = 0.5f, .bottom = 0.4f, .plan = 0.72f}, Pearl);
    return mesh;
}

} // namespace vorn::sculpt
