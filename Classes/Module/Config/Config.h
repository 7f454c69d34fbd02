#pragma once

#include "Module/Interface/IConfig.h"

namespace game {

class Config final : public IConfig {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }
};

}  // namespace game
