/*
 * Sculpts the left arm as four meshes, from the shoulder to the forearm, each around the pivot
 * where the skeleton places it. The hand has no mesh of its own: AddHand appends it to the
 * forearm, so it follows that joint.
 */
#include "manual/model/Sculpt.h"

namespace vorn::sculpt {
namespace {

void AddHand(Mesh& mesh)
{
    // The palm is turned half forward, so that the fingers show from the front as well as from the side.
    mesh.Add({.at = {0, -18, 0.2f}, .radii = {3, 4.2f, 4.6f}, .top = 0.8f, .bottom = 0.7f, .tilt = {0, -40, 0}}, Slate);
    // Sets three fingers side by side, with x at 1.7, -0.4 and -2.5. The squared term raises the
    // outer two to -22.7 while the middle one stays at -23.2, and the tilt of 10, 0 and -10 fans
    // them out.
    for (const float place : {-1.0f, 0.0f, 1.0f}) {
        mesh.Add({.at = {-0.4f - 2.1f * place, -23.2f + 0.5f * place * place, 0.5f + 2.5f * place},
                  .radii = {1.6f, 3.5f, 1.6f},
                  .bottom = 0.65f,
                  .tilt = {-10 * place, -40, -8}},
                 Pearl);
    }
    mesh.Add({.at = {-4.6f, -18.6f, 3}, .radii = {1.7f, 3.4f, 1.7f}, .bottom = 0.65f, .tilt = {-25, 0, -42}}, Pearl);
}

} // namespace

Mesh Shoulder()
{
    Mesh mesh;
    mesh.Add({.radii = {5.6f, 5.6f, 5.6f}}, Rubber);
    mesh.Add({.at = {-3.4f, 0, 0}, .radii = {7, 1.7f, 7}, .top = 0.6f, .bottom = 0.6f, .tilt = Sideways}, Slate);
    return mesh;
}

Mesh Arm()
{
    Mesh mesh;
    // Named because the plate below has to be projected onto the very same solid; its facing of 90
    // degrees about y looks to the robot's left, the outer side of the arm.
    const Pebble pad{.at = {1.2f, 0.2f, 0}, .radii = {6.6f, 6.4f, 6.8f}, .bottom = 0.6f, .tilt = {0, 0, -12}};
    mesh.Add(pad, Amber);
    mesh.Add(pad, {.radii = {2.4f, 2.4f}, .facing = {0, 90, 0}}, Pearl);
    mesh.Add({.at = {0, -7, 0}, .radii = {4.6f, 5, 4.6f}, .top = 0.5f, .bottom = 0.45f}, Pearl);
    return mesh;
}

Mesh Elbow()
{
    Mesh mesh;
    mesh.Add({.at = {0, -2.2f, 0}, .radii = {4.9f, 1.9f, 4.9f}, .top = 0.5f, .bottom = 0.6f}, Slate);
    // Reaches from -1.8 down to -10.6 and so surrounds the forearm's pivot at -7, which keeps the
    // joint filled while the forearm bends.
    mesh.Add({.at = {0, -6.2f, 0}, .radii = {4.2f, 4.4f, 4.2f}}, Rubber);
    return mesh;
}

Mesh Forearm()
{
    Mesh mesh;
    const Pebble gauntlet{
        .at = {0, -7.2f, 0}, .radii = {5.4f, 6.8f, 5.4f}, .top = 0.7f, .bottom = 0.4f, .taper = -0.15f};
    mesh.Add(gauntlet, Pearl);
    mesh.Add(gauntlet, {.radii = {1, 2.8f}, .roundness = 0.6f, .lift = 0.25f, .facing = {0, 35, 0}}, Cyan);
    mesh.Add({.at = {0, -13.2f, 0}, .radii = {6.2f, 1.7f, 6.2f}, .top = 0.6f, .bottom = 0.6f}, Amber);
    AddHand(mesh);
    return mesh;
}

} // namespace vorn::sculpt
