#pragma once

#include "Module/Interface/IRank.h"

namespace game {

class Rank final : public IRank {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    const std::list<long long>& GetRank() override { return m_order; }
    int GetHostRank() override { return {}; }

private:
    std::list<long long> m_order;
};

}  // namespace game
