#pragma once

#include "Module/Interface/IUIFriend.h"

namespace game {

class UIFriend final : public IUIFriend {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }
};

}  // namespace game
