#pragma once

#include "Module/Interface/IControl.h"

namespace game {

class Control final : public IControl {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    int GetJoyStickAngle() override { return {}; }
};

}  // namespace game
