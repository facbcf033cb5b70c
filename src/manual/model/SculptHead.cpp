/*
 * Sculpts the head and three sets of eyes that are separate meshes. The eyes are projected onto
 * the same Helmet as the face, so they fit when drawn at the head's pivot, and a change to Helmet
 * moves them along. Shapes modelled on the left are completed by Pair, and plates that overlap are
 * stacked by their lift.
 */
#include "manual/model/Sculpt.h"

namespace vorn::sculpt {
namespace {

constexpr Pebble Helmet{
    .at = {0, 15, 1}, .radii = {22, 18, 18}, .top = 0.88f, .bottom = 0.66f, .plan = 0.76f, .taper = -0.05f};
constexpr float EyeX = 8.4f;
constexpr float EyeY = -0.6f;

Mesh Pair(const Mesh& left)
{
    // Copies first and then mirrors the untouched argument, so the mesh being extended is not the
    // one being read.
    Mesh both = left;
    both.AddMirrored(left);
    return both;
}

Mesh EarAndFeeler()
{
    Mesh mesh;
    mesh.Add({.at = {21, 13, 0}, .radii = {7.6f, 2.8f, 7.6f}, .top = 0.6f, .tilt = Sideways}, Slate);
    mesh.Add({.at = {23.2f, 13, 0}, .radii = {5.2f, 1, 5.2f}, .top = 0.5f, .tilt = Sideways}, Cyan);
    mesh.Add({.at = {23.6f, 13, 0}, .radii = {4, 2, 4}, .tilt = Sideways}, Amber);

    mesh.Add({.at = {10, 31, 1}, .radii = {3.2f, 1.8f, 3.2f}, .top = 0.7f, .tilt = {0, 0, -24}}, Slate);
    mesh.Add({.at = {11.3f, 34, 1}, .radii = {0.9f, 4, 0.9f}, .top = 0.4f, .tilt = {0, 0, -24}}, Slate);
    // A top roundness above 1 goes beyond the circle and draws the leaf out towards a point.
    const Pebble leaf{
        .at = {16.4f, 40.2f, 1}, .radii = {3.7f, 6.6f, 2}, .top = 1.2f, .taper = -0.15f, .tilt = {0, 0, -48}};
    mesh.Add(leaf, Amber);
    mesh.Add(leaf, {.at = {0, -0.3f}, .radii = {1, 3.2f}, .lift = 0.15f}, Cyan);
    return mesh;
}

Mesh ArcEyes(float y, float bend)
{
    Mesh eye;
    eye.Add(Helmet, {.at = {EyeX, y}, .radii = {4.7f, 1.5f}, .roundness = 0.7f, .bend = bend, .lift = 1.3f}, Cyan);
    return Pair(eye);
}

} // namespace

Mesh Head()
{
    Mesh mesh = Pair(EarAndFeeler());
    mesh.Add(Helmet, Pearl);
    mesh.Add(Helmet, {.at = {0, -1}, .radii = {18.8f, 12.4f}, .roundness = 0.7f, .pinch = 0.2f, .lift = 0.6f}, Amber);
    // Smaller than the amber plate by 1.6 at the sides and 1.5 above and below, and lifted 0.3
    // higher, so that amber remains visible as a rim. Anything shown on the glass needs a lift
    // above 0.9.
    mesh.Add(Helmet, {.at = {0, -1.1f}, .radii = {17.2f, 10.9f}, .roundness = 0.7f, .pinch = 0.23f, .lift = 0.9f},
             Glass);
    mesh.Add(Helmet, {.at = {0, -8.4f}, .radii = {3.5f, 0.85f}, .bend = 1.7f, .lift = 1.3f}, Cyan);
    mesh.Add(Helmet, {.at = {0, 1.5f}, .radii = {3.6f, 14}, .roundness = 0.75f, .lift = 0.7f, .facing = {-90, 0, 0}},
             Slate);
    for (const float y : {-5.0f, -1.0f, 3.0f})
        mesh.Add(Helmet, {.at = {0, y}, .radii = {7, 0.9f}, .roundness = 0.5f, .facing = {0, 180, 0}}, Slate);
    return mesh;
}

Mesh OpenEyes()
{
    Mesh eye;
    eye.Add(Helmet, {.at = {EyeX, EyeY}, .radii = {5.3f, 6.1f}, .roundness = 0.92f, .lift = 1.1f}, DimCyan);
    eye.Add(Helmet, {.at = {EyeX, EyeY}, .radii = {4.6f, 5.4f}, .roundness = 0.92f, .lift = 1.25f}, Cyan);
    eye.Add(Helmet, {.at = {EyeX - 0.6f, EyeY + 0.2f}, .radii = {3.1f, 3.8f}, .lift = 1.4f}, Glass);

    // Both sparkles lie towards the light, so they are not mirrored.
    Mesh mesh = Pair(eye);
    // The two values are the centres of the dark discs, -7.8 and 7.8. The large sparkles land at
    // -8.9 and 6.7, left of centre in both eyes as x runs, where mirroring would have put them at
    // opposite sides.
    for (const float x : {0.6f - EyeX, EyeX - 0.6f}) {
        mesh.Add(Helmet, {.at = {x - 1.1f, EyeY + 1.8f}, .radii = {1.35f, 1.35f}, .lift = 1.55f}, Spark);
        mesh.Add(Helmet, {.at = {x + 1.1f, EyeY - 1.4f}, .radii = {0.6f, 0.6f}, .lift = 1.55f}, Spark);
    }
    return mesh;
}

Mesh HappyEyes()
{
    // A negative bend pulls the ends down, so each eye becomes an arch, centred at 1.6.
    return ArcEyes(EyeY + 2.2f, -3.8f);
}

Mesh ClosedEyes()
{
    // Here the ends curl up, and the centre drops to -2.4.
    return ArcEyes(EyeY - 1.8f, 1.6f);
}

} // namespace vorn::sculpt
