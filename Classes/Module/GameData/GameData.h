#pragma once

#include "Module/Interface/IGameData.h"

namespace game {

class GameData final : public IGameData {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }
};

}  // namespace game
