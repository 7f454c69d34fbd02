#pragma once

#include "Module/Interface/IDCCenter.h"

namespace game {

class DCCenter final : public IDCCenter {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }
};

}  // namespace game
