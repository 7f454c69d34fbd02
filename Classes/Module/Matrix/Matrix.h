#pragma once

#include "Module/Interface/IMatrix.h"

namespace game {

class Matrix final : public IMatrix {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }
};

}  // namespace game
