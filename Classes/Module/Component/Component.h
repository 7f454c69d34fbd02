#pragma once

#include "Module/Interface/IComponent.h"

namespace game {

class Component final : public IComponent {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }
};

}  // namespace game
