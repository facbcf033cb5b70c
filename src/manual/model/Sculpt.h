#pragma once

#include "manual/model/Mesh.h"

// The robot's shapes, each around its own pivot. Those that come in pairs are the left one.
namespace vorn::sculpt {

inline constexpr Paint Pearl{.color = 0xF6F8FB, .gloss = 0.7f};
inline constexpr Paint Slate{.color = 0x5279CC, .gloss = 0.7f};
inline constexpr Paint Amber{.color = 0xFFB13D, .gloss = 0.7f};
inline constexpr Paint Rubber{.color = 0x35446F, .gloss = 0.25f};
inline constexpr Paint Glass{.color = 0x111D48, .gloss = 0.3f};
inline constexpr Paint Cyan{.color = 0x5BFFEE, .glow = 1};
inline constexpr Paint DimCyan{.color = 0x14688A, .glow = 1};
inline constexpr Paint Frost{.color = 0xC8FAF8, .gloss = 0.7f, .glow = 0.35f};
inline constexpr Paint Spark{.color = 0xFFFFFF, .glow = 1};

// The tilt that lays a pebble's top to the robot's left, as for an axle.
inline constexpr QVector3D Sideways{0, 0, -90};

Mesh Head();
Mesh OpenEyes();
Mesh HappyEyes();
Mesh ClosedEyes();

Mesh Neck();
Mesh Torso();
Mesh Pelvis();

Mesh Shoulder();
Mesh Arm();
Mesh Elbow();
Mesh Forearm();

Mesh Hip();
Mesh Thigh();
Mesh Knee();
Mesh Calf();
Mesh Ankle();
Mesh Foot();

Mesh Pack();
Mesh PackLamp();
Mesh Feather();
Mesh FeatherLamp();
Mesh Flame();

} // namespace vorn::sculpt
