#pragma once

#include "Module/Interface/IMinimap.h"

namespace game {

class Minimap final : public IMinimap {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }
};

}  // namespace game
