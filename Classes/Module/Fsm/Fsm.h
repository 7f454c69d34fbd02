#pragma once

#include "Module/Interface/IFsm.h"

namespace game {

class Fsm final : public IFsm {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }
};

}  // namespace game
