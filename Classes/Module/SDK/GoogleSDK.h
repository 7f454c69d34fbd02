/*
 * Declares the module for signing in and out; it keeps no state and needs only Initialize() to
 * publish it.
 */
#pragma once

#include "Module/Interface/IGoogleSDK.h"

namespace game {

class GoogleSDK final : public IGoogleSDK {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore*) override { return true; }
    bool Destroy(tcore::ICore*) override { return true; }

    void SignIn() override;
    void SignOut() override;
};

}  // namespace game
