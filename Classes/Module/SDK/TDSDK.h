#pragma once

#include "Module/Interface/ITDSDK.h"

namespace game {

class TDSDK final : public ITDSDK {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    void PushCustomEvent(const char*, const char*, const char*) override {}
};

}  // namespace game
