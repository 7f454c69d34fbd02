#pragma once

#include "Module/Interface/IGoogleSDK.h"

namespace game {

class GoogleSDK final : public IGoogleSDK {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }
};

}  // namespace game
