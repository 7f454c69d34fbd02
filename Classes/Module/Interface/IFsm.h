#pragma once

#include <memory>
#include <utility>

#include "API/Handler.h"
#include "API/IModule.h"

/// The values of `eState` that a battle uses.
inline constexpr int kStateStop = 1;
inline constexpr int kStateMove = 2;
inline constexpr int kStateControlled = 5;
inline constexpr int kStateDeath = 6;
/// The state of an object without a machine.
inline constexpr int kNoState = -1;

/// One state for each tank, and the callbacks that modules attach to its states.
class IFsm : public IModule {
public:
    /// A callback of a state. Only the answers of those that decide count.
    class IFunction {
    public:
        /// Callbacks with one key are the same callback.
        IFunction(const void* key, const char* name) : m_key(key), m_name(name) {}
        virtual ~IFunction() = default;

        /// Calls `Execute`, and reports on the standard output when that is slow.
        bool Exec(tcore::ICore* core, long long id, const void* data, int length);
        virtual bool Execute(tcore::ICore* core, long long id, const void* data, int length) = 0;

        const void* GetKey() const { return m_key; }
        const char* GetName() const { return m_name; }

    private:
        const void* m_key;
        const char* m_name;
    };

    using StateHandler = tcore::Handler<bool(tcore::ICore*, long long id)>;

    /// Ignores the data.
    class CFunction final : public IFunction {
    public:
        explicit CFunction(StateHandler handler)
            : IFunction(handler.key, handler.name), m_call(std::move(handler.call)) {}

        bool Execute(tcore::ICore* core, long long id, const void*, int) override { return m_call(core, id); }

    private:
        std::function<bool(tcore::ICore*, long long)> m_call;
    };

    /// Runs no callback. An object that has a machine keeps it as it is.
    virtual void InitFsm(long long id, int state) = 0;
    virtual void ReleaseFsm(long long id) = 0;
    virtual int CurrentState(long long id) = 0;

    /// False without a machine, and for a callback that is there already. Callbacks run in the order registered.
    virtual bool RegisterDecideStateEnter(long long id, int state, std::unique_ptr<IFunction> function) = 0;
    virtual bool RegisterDecideStateExit(long long id, int state, std::unique_ptr<IFunction> function) = 0;
    virtual bool RegisterStateExecute(long long id, int state, std::unique_ptr<IFunction> function) = 0;
    virtual bool RegisterStateExit(long long id, int state, std::unique_ptr<IFunction> function) = 0;

    /// Asks whether the present state may be left and the new one entered; if so, exits the one and executes the
    /// other, even when they are the same. Without `change` the new state is only executed. `second` is not read.
    virtual bool EnterState(long long id, int state, const void* data, int length, bool change, bool second) = 0;
    /// Asks nobody. Without `change` it executes the present state again.
    virtual void ForceEnterState(long long id, int state, const void* data, int length, bool change, bool second) = 0;

    bool EnterState(long long id, int state, bool change = true, bool second = false) {
        return EnterState(id, state, nullptr, 0, change, second);
    }
    void ForceEnterState(long long id, int state, bool change = true, bool second = false) {
        ForceEnterState(id, state, nullptr, 0, change, second);
    }

    ///     g_fsm->RegisterStateExecute(id, kStateMove, HANDLER(Move::OnExecuteStateMove));
    bool RegisterStateExecute(long long id, int state, StateHandler handler) {
        return RegisterStateExecute(id, state, std::make_unique<CFunction>(std::move(handler)));
    }
    bool RegisterStateExit(long long id, int state, StateHandler handler) {
        return RegisterStateExit(id, state, std::make_unique<CFunction>(std::move(handler)));
    }
    bool RegisterDecideStateEnter(long long id, int state, StateHandler handler) {
        return RegisterDecideStateEnter(id, state, std::make_unique<CFunction>(std::move(handler)));
    }
    bool RegisterDecideStateExit(long long id, int state, StateHandler handler) {
        return RegisterDecideStateExit(id, state, std::make_unique<CFunction>(std::move(handler)));
    }
};

inline IFsm* g_fsm = nullptr;
