/*
 * Sculpts the jet pack and the pieces that go with it, with the lamps as meshes apart from the
 * bodies they sit on. Plates share the constants Shell and Blade with those bodies, so they stay
 * fitted when a constant changes.
 */
#include "manual/model/Sculpt.h"

namespace vorn::sculpt {
namespace {

constexpr Pebble Shell{
    .at = {0, 1, -1}, .radii = {9.5f, 12, 7}, .top = 0.7f, .bottom = 0.8f, .plan = 0.8f, .taper = 0.12f};
constexpr Pebble Blade{.at = {0, -22, 0}, .radii = {6, 24, 1.3f}, .bottom = 0.9f, .taper = -0.35f};
constexpr QVector3D Behind{0, 180, 0};

} // namespace

Mesh Pack()
{
    // Only the thruster is built apart and mirrored; the shell straddles the middle and is added
    // once, afterwards.
    Mesh thruster;
    thruster.Add({.at = {10, -3, -4}, .radii = {5, 10, 5}, .top = 0.8f, .bottom = 0.5f}, Pearl);
    thruster.Add({.at = {10, -7, -4}, .radii = {5.4f, 1.3f, 5.4f}, .top = 0.5f, .bottom = 0.5f}, Amber);
    thruster.Add({.at = {10, -14, -4}, .radii = {3.8f, 2.6f, 3.8f}, .bottom = 0.3f, .taper = -0.25f}, Rubber);

    Mesh mesh = thruster;
    mesh.AddMirrored(thruster);
    mesh.Add(Shell, Slate);
    mesh.Add(Shell, {.at = {0, 1.5f}, .radii = {5, 7.4f}, .roundness = 0.8f, .facing = Behind}, Amber);
    return mesh;
}

Mesh PackLamp()
{
    Mesh mesh;
    // Shares its centre with the amber plate in Pack and is 1.3 smaller all round, which leaves a
    // rim; the lift of 0.8 clears that plate's default 0.4.
    mesh.Add(Shell, {.at = {0, 1.5f}, .radii = {3.7f, 6.1f}, .roundness = 0.8f, .lift = 0.8f, .facing = Behind}, Glass);
    return mesh;
}

Mesh Feather()
{
    Mesh mesh;
    mesh.Add(Blade, Amber);
    for (const QVector3D side : {QVector3D(), Behind})
        mesh.Add(Blade, {.at = {0, -3}, .radii = {3.3f, 14}, .lift = 0.25f, .facing = side}, Frost);
    return mesh;
}

Mesh FeatherLamp()
{
    Mesh mesh;
    // Sits near the lower end of Blade, which reaches down to -46. The position is a plain number,
    // so it has to be moved by hand if Blade changes.
    mesh.Add({.at = {0, -42.4f, 0}, .radii = {1.9f, 1.9f, 1.7f}}, Glass);
    return mesh;
}

Mesh Flame()
{
    Mesh mesh;
    mesh.Add({.at = {0, -20, 0}, .radii = {4.6f, 21, 4.6f}, .top = 1.2f, .bottom = 1.2f, .taper = 0.55f}, Cyan);
    return mesh;
}

} // namespace vorn::sculpt
