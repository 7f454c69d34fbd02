#pragma once

#include "Module/Interface/IPhone.h"

namespace game {

class Phone final : public IPhone {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }
};

}  // namespace game
