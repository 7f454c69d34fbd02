#pragma once

#include "Module/Interface/IFacebookSDK.h"

namespace game {

class FacebookSDK final : public IFacebookSDK {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }
};

}  // namespace game
