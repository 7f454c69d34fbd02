/*
 * Declares a small stateless module that puts the music setting between callers and the core's
 * player.
 */
#pragma once

#include "Module/Interface/IOther.h"

namespace game {

class Other final : public IOther {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore*) override { return true; }
    bool Destroy(tcore::ICore*) override { return true; }

    void PlayBGM(const char* path, float volume) override;
};

}  // namespace game
