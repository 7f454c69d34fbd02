#pragma once

#include "engine/scene/Node.h"

namespace game {

/// The pop-up with the music and performance switches and the way to another account.
engine::Ref<engine::Node> BuildSettingsPanel();

}  // namespace game
