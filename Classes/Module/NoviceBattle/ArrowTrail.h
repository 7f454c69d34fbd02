#pragma once

#include "engine/scene/Node.h"

namespace game {

/// Arrows on the map that lead from a tank to where it should drive.
class ArrowTrail {
public:
    void Show(engine::Vec2 start, engine::Vec2 destination);
    void Hide();
    void MoveStart(engine::Vec2 start);
    /// Lays the arrows anew if the start has moved.
    void Redraw();

private:
    /// Null while there is no trail.
    engine::Ref<engine::Node> m_arrows;
    engine::Vec2 m_start;
    engine::Vec2 m_destination;
    bool m_stale = false;
};

}  // namespace game
