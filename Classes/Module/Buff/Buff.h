#pragma once

#include "Module/Interface/IBuff.h"

namespace game {

class Buff final : public IBuff {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }
};

}  // namespace game
