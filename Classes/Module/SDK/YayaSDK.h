#pragma once

#include "Module/Interface/IYayaSDK.h"

namespace game {

class YayaSDK final : public IYayaSDK {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    void StartVoice(VoiceCallback) override {}
    void StopVoice() override {}
    void PlayVoice(const char*, VoiceCallback) override {}
};

}  // namespace game
