#pragma once

#include "Module/Interface/IMatrix.h"

namespace game {

class Matrix final : public IMatrix {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    void Appear(long long, float, float) override {}
    void DisAppear(long long) override {}
    void MoveTo(long long, float, float) override {}
    std::vector<long long> GetSquareIds(long long) override { return {}; }
    std::vector<long long> GetAround(long long) override { return {}; }
    std::vector<long long> GetSquareIds(float, float, int) override { return {}; }
};

}  // namespace game
