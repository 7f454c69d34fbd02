#pragma once

#include "Module/Interface/IChat.h"

namespace game {

class Chat final : public IChat {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }
};

}  // namespace game
