#pragma once

#include <array>

#include "engine/base/Geometry.h"

namespace test {

struct ScreenShape {
    const char* folder;
    engine::Size size;
};

/// The layout folders with their design sizes.
inline constexpr std::array<ScreenShape, 4> kScreenShapes{
    {{"normal", {1920, 1080}}, {"iphonex", {2436, 1125}}, {"ipad", {2048, 1536}}, {"android", {2250, 1125}}}};

}  // namespace test
