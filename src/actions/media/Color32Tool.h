#pragma once

#include "platform/Texture.h"

namespace vorn::Color32Tool {

/// The result lies in one array that all calls share, so it is valid only until the next call.
std::span<const Color32> Rotation180(std::span<const Color32> pixels, int width, int height);

} // namespace vorn::Color32Tool
