#pragma once

namespace vorn {

/// The accessories that an action needs, as flags.
enum class PartType : int {
    None = 0,
    Packsack = 1,
    LeftBox = 2,
    RightBox = 4,
    LeftPalm = 8,
    RightPalm = 16,
    LeftFinger = 32,
    RightFinger = 64,
    GunLeft = 128,
    GunRight = 256,
    LaserRifleLeft = 512,
    LaserRifleRight = 1024,
    KnifeLeft = 2048,
    KnifeRight = 4096,
    /// The companion cat.
    Fenn = 8192,
};

constexpr PartType operator|(PartType a, PartType b)
{
    return static_cast<PartType>(static_cast<int>(a) | static_cast<int>(b));
}

} // namespace vorn
