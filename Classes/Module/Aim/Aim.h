#pragma once

#include "Module/Interface/IAim.h"

namespace game {

class Aim final : public IAim {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    IObject* GetTarget() override { return {}; }
    void CancelTarget() override {}
    int GetAngleToTarget() override { return {}; }
};

}  // namespace game
