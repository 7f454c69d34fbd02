#pragma once

#include "Module/Interface/IConnection.h"

namespace game {

class Connection final : public IConnection {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }
};

}  // namespace game
