#pragma once

#include "Module/Interface/IUIMain.h"

namespace game {

class UIMain final : public IUIMain {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    void request_have_rookie() override {}
    void request_get_season_reward(tcore::ICore*) override {}
};

}  // namespace game
