#pragma once

#include "Module/Interface/IGame.h"

namespace game {

class Game final : public IGame {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    IObject* GetBattle() override { return {}; }
    void SetBattleID(long long) override {}
};

}  // namespace game
