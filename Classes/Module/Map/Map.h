#pragma once

#include "Module/Interface/IMap.h"

namespace game {

class Map final : public IMap {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }
};

}  // namespace game
