#pragma once

#include "Module/Interface/IProp.h"

namespace game {

class Prop final : public IProp {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }
};

}  // namespace game
