#pragma once

#include "Module/Interface/IFsm.h"

namespace game {

class Fsm final : public IFsm {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    void InitFsm(long long, int) override {}
    void ReleaseFsm(long long) override {}
    int CurrentState(long long) override { return {}; }
    bool RegisterDecideStateEnter(long long, int, std::unique_ptr<IFunction>) override { return {}; }
    bool RegisterDecideStateExit(long long, int, std::unique_ptr<IFunction>) override { return {}; }
    bool RegisterStateExecute(long long, int, std::unique_ptr<IFunction>) override { return {}; }
    bool RegisterStateExit(long long, int, std::unique_ptr<IFunction>) override { return {}; }
    bool EnterState(long long, int, const void*, int, bool, bool) override { return {}; }
    void ForceEnterState(long long, int, const void*, int, bool, bool) override {}
};

}  // namespace game
