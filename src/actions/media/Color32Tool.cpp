/*
 * Turns a picture by 180 degrees by reversing its pixel order: in a 2 by 2 picture, 0 1 2 3
 * becomes 3 2 1 0.
 */
#include "actions/media/Color32Tool.h"

namespace vorn::Color32Tool {

std::span<const Color32> Rotation180(std::span<const Color32> pixels, int width, int height)
{
    static std::vector<Color32> des;
    des.resize(pixels.size());
    std::ranges::reverse_copy(pixels.first(std::min<std::size_t>(width * height, pixels.size())), des.begin());
    return des;
}

} // namespace vorn::Color32Tool
