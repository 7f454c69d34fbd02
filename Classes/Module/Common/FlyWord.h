#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace game {

/// A text that rises from a spot for half a second and is gone: the numbers over a tank that is hit or healed.
class FlyWord final : public engine::Node {
public:
    static constexpr const char* kFont = "my_title_font.ttf";

    static engine::Ref<FlyWord> create(std::string text, int fontSize, engine::Vec2 position, engine::Color color,
                                       const std::string& fontFile = kFont);
};

}  // namespace game
