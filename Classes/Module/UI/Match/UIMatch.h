#pragma once

#include "Module/Interface/IUIMatch.h"

namespace game {

class UIMatch final : public IUIMatch {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    void SetData(const oSERVER_MATCH_LEADER_READY_PUSH&) override {}
    void SetNeedLoading() override {}
};

}  // namespace game
