#pragma once

#include "Module/Interface/IShader.h"

namespace game {

class Shader final : public IShader {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }
};

}  // namespace game
