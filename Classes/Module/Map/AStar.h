#pragma once

#include <optional>

#include "Module/Interface/IAStar.h"
#include "Public/TAStar.h"
#include "engine/base/Geometry.h"

namespace game {

class AStar final : public IAStar {
public:
    bool Initialize(tcore::ICore*) override { return true; }
    bool Launch(tcore::ICore*) override { return true; }
    bool Destroy(tcore::ICore*) override { return true; }

    /// Fits `EVENT_SCENE_TOUCH_BEGAN`. One touch marks the start; the next marks the goal and draws the way there.
    void on_screen_touch(tcore::ICore* core, const engine::Vec2& location);

private:
    std::optional<tlib::TAStar::Vec2> m_start;
};

}  // namespace game
