#pragma once

#include "Module/Interface/IRank.h"

namespace game {

class Rank final : public IRank {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }
};

}  // namespace game
