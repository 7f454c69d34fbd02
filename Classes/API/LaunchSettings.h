#pragma once

#include <string>

#include "engine/base/Immortal.h"

namespace tcore {

/// What differs from one installation of the game to another. A host fills it before it launches the application.
struct LaunchSettings {
    /// Where "version.json" and "md5file.json" lie. Ends in "/".
    std::string updateUrl = "http://127.0.0.1:8080/";
    /// Where the folders of the resource versions lie. Ends in "/"; when empty, they lie on the update server.
    std::string resourceUrl = {};
    /// The game's application id at the voice service.
    unsigned long voiceAppId = 0;
    /// What a guest logs in with.
    std::string advertisingId = {};
};

inline LaunchSettings& GetLaunchSettings() {
    return engine::immortal<LaunchSettings>();
}

}  // namespace tcore
