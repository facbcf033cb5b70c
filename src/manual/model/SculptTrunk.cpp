/*
 * Sculpts the neck, torso and pelvis. The first two are built around the pivots of their joints,
 * while the pelvis has no bone above it and is given in the robot's own space, with heights
 * counted from the soles.
 */
#include "manual/model/Sculpt.h"

namespace vorn::sculpt {

Mesh Neck()
{
    Mesh mesh;
    mesh.Add({.at = {0, 1, 0}, .radii = {5.4f, 4, 5.4f}, .top = 0.4f, .bottom = 0.4f}, Rubber);
    mesh.Add({.at = {0, -0.6f, 0}, .radii = {10.5f, 2.4f, 9}, .top = 0.8f}, Amber);
    return mesh;
}

Mesh Torso()
{
    Mesh mesh;
    mesh.Add({.at = {0, 3, 0}, .radii = {11, 6, 8.6f}, .top = 0.5f, .bottom = 0.5f}, Rubber);
    // A bar across the shoulders at the height of the arms' pivots. Its ends at 21 to either side
    // disappear in the shoulder balls, which begin at 23 - 5.6 = 17.4.
    mesh.Add({.at = {0, 23, 0}, .radii = {4.4f, 21, 4.4f}, .top = 0.3f, .bottom = 0.3f, .tilt = Sideways}, Rubber);

    const Pebble chest{
        .at = {0, 17, 0}, .radii = {17.4f, 13.8f, 12}, .top = 0.6f, .bottom = 0.72f, .plan = 0.78f, .taper = 0.13f};
    mesh.Add(chest, Pearl);
    mesh.Add(chest, {.at = {0, 0.4f}, .radii = {13, 7}, .roundness = 0.8f, .bend = 3.6f, .lift = 0.7f}, Slate);
    for (const float x : {-3.0f, 0.0f, 3.0f})
        mesh.Add(chest, {.at = {x, -9.4f}, .radii = {0.9f, 0.9f}}, Amber);

    // Turns a pebble's top to the front, so the y radius becomes its depth.
    constexpr QVector3D Forward{90, 0, 0};
    mesh.Add({.at = {0, 18, 12.4f}, .radii = {5.8f, 1.8f, 5.8f}, .top = 0.6f, .tilt = Forward}, Amber);
    const Pebble lantern{.at = {0, 18, 13.6f}, .radii = {4.2f, 1.6f, 4.2f}, .tilt = Forward};
    mesh.Add(lantern, Cyan);
    // The facing looks at the lantern's top, which the tilt has brought to the front. A roundness
    // above 2 makes the sides curve inwards, giving a star with four points.
    mesh.Add(lantern, {.radii = {2.5f, 2.5f}, .roundness = 2.4f, .lift = 0.2f, .facing = {-90, 0, 0}}, Spark);
    return mesh;
}

Mesh Pelvis()
{
    Mesh mesh;
    const Pebble hips{
        .at = {0, 53.4f, 0}, .radii = {13, 6.2f, 9.4f}, .top = 0.5f, .bottom = 0.65f, .plan = 0.75f, .taper = 0.05f};
    mesh.Add(hips, Slate);
    const Pebble belt{.at = {0, 58.2f, 0}, .radii = {14, 2.1f, 10.8f}, .top = 0.6f, .bottom = 0.6f, .plan = 0.85f};
    mesh.Add(belt, Amber);
    mesh.Add(belt, {.radii = {3.4f, 0.9f}, .roundness = 0.5f, .lift = 0.25f}, Cyan);
    return mesh;
}

} // namespace vorn::sculpt
