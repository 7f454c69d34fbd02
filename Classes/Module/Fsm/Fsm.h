/*
 * Declares the state machine module: a map from object id to a machine, and each machine's
 * callbacks by kind and state. The public register methods differ only in which of the four maps
 * they pass to `Register`, and one `Call` carries the same arguments through a whole transition.
 */
#pragma once

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Module/Interface/IFsm.h"

namespace game {

class Fsm final : public IFsm {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore*) override { return true; }
    bool Destroy(tcore::ICore*) override { return true; }

    void InitFsm(long long id, int state) override;
    void ReleaseFsm(long long id) override;
    int CurrentState(long long id) override;

    bool RegisterDecideStateEnter(long long id, int state, std::unique_ptr<IFunction> function) override;
    bool RegisterDecideStateExit(long long id, int state, std::unique_ptr<IFunction> function) override;
    bool RegisterStateExecute(long long id, int state, std::unique_ptr<IFunction> function) override;
    bool RegisterStateExit(long long id, int state, std::unique_ptr<IFunction> function) override;

    // `second` is ignored here and in `ForceEnterState`.
    bool EnterState(long long id, int state, const void* data, int length, bool change, bool second) override;
    void ForceEnterState(long long id, int state, const void* data, int length, bool change, bool second) override;

    /// The ids that have a machine, in no order.
    std::vector<long long> MachineIds() const;

private:
    using Functions = std::vector<std::unique_ptr<IFunction>>;
    using FunctionsByState = std::map<int, Functions>;

    // The functions are held by pointer, so a list that grows while one of them runs moves the
    // pointers and not the running function.
    struct StatePool {
        int current = kNoState;
        FunctionsByState decideEnter;
        FunctionsByState decideExit;
        FunctionsByState execute;
        FunctionsByState exit;
    };

    /// What every callback of one transition is told.
    struct Call {
        long long id;
        // Borrowed from the caller and passed on unread, so it must last until the transition
        // returns.
        const void* data;
        int length;

        bool AllAgree(const Functions& functions) const;
        void RunAll(const Functions& functions) const;
        void Change(StatePool& machine, int state) const;
    };

    /// Shared with the caller, because a callback may release the machine that it runs in.
    std::shared_ptr<StatePool> Find(long long id) const;
    // `kind` picks the map to add to. False when the id has no machine or the function's key is
    // already there for that state.
    bool Register(long long id, FunctionsByState StatePool::*kind, int state, std::unique_ptr<IFunction> function);

    std::unordered_map<long long, std::shared_ptr<StatePool>> m_machines;
};

}  // namespace game
