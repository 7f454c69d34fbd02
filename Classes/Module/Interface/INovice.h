#pragma once

#include <string>

#include "API/IModule.h"

class INovice : public IModule {};

inline INovice* g_novice = nullptr;

namespace game {

inline constexpr const char* kGuidedScenes[] = {"main", "plot", "chip", "store", "invite", "match"};

/// The setting that holds the index of the next step of a scene's guide.
inline std::string GuideProgressSetting(const std::string& scene) {
    return "novice:" + scene;
}

}  // namespace game
