#pragma once

#include "Module/Interface/IMove.h"

namespace game {

class Move final : public IMove {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    bool CheckGlide(IObject*, int) override { return {}; }
};

}  // namespace game
