#pragma once

#include "Module/Interface/ILDB.h"

namespace game {

class LDB final : public ILDB {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }
};

}  // namespace game
