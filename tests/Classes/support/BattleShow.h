#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "Module/Common/MapEffects.h"
#include "Module/Interface/IResource.h"
#include "Proto/Common.pb.h"
#include "engine/audio/Audio.h"
#include "engine/scene/TileMap.h"

/// What a battle shows and plays, for tests to look at.
namespace test {

inline void Put(Position2D* field, engine::Vec2 point) {
    field->set_x(point.x);
    field->set_y(point.y);
}

/// The positions of the skeletal animations directly under a node.
inline std::vector<engine::Vec2> EffectsOn(const engine::Node* parent) {
    std::vector<engine::Vec2> positions;
    for (const auto& child : parent->children()) {
        if (dynamic_cast<ISpine*>(child.get())) positions.push_back(child->position());
    }
    return positions;
}

inline std::vector<engine::Vec2> EffectsOnMap() {
    return EffectsOn(game::CurrentMap());
}

/// Of each playing of that sound that has not ended.
inline std::vector<float> VolumesOf(const std::string& sound) {
    std::vector<float> volumes;
    for (const auto& playing : engine::audio().playing()) {
        if (playing.file.ends_with(sound)) volumes.push_back(playing.volume);
    }
    return volumes;
}

}  // namespace test
