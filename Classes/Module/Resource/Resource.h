#pragma once

#include "Module/Interface/IResource.h"

namespace game {

class Resource final : public IResource {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }
};

}  // namespace game
