#pragma once

#include "Module/Interface/IUIInvite.h"

namespace game {

class UIInvite final : public IUIInvite {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    void SetData(long long, eMatchType) override {}
    eMatchType GetMatchType() const override { return {}; }
};

}  // namespace game
