/*
 * Declares the sharing module, whose login calls do nothing.
 */
#pragma once

#include <string>

#include "Module/Interface/IFacebookSDK.h"

namespace game {

class FacebookSDK final : public IFacebookSDK {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore*) override { return true; }
    bool Destroy(tcore::ICore*) override { return true; }

    void FBLogin() override {}
    void TWLogin() override {}
    void SharePic(std::function<void()> onShared) override;
    void ShareUrl(const char* url, int channel) override;

private:
    void OnCaptured(bool saved, const std::string& file);

    // Waits here from SharePic() until a capture succeeds. There is one slot, so a later share
    // with a callback replaces the earlier one.
    std::function<void()> m_onShared;
};

}  // namespace game
