/*
 * Runs one state machine per object id, each with a current state and callbacks registered by
 * state. Entering a state asks the current state's exit deciders, then the new state's enter
 * deciders; if all agree, the exit callbacks run, the state changes and the execute callbacks run.
 * A forced entry skips the deciders. Every callback goes through `Exec`, which times it and
 * reports slow ones. `InitFsm` must come first, since without a machine registering and entering
 * do nothing.
 */
#include "Module/Fsm/Fsm.h"

#include <algorithm>
#include <cstdio>

#include "API/ICore.h"
#include "engine/base/Clock.h"

namespace {

// The lines name the place they come from as the game's Android build does, the same on every platform, and never
// where this build happened to lie.
constexpr const char* kFunctionSource = "jni/../../../Classes/Module/Interface/IPublic.h";
constexpr int kFunctionLine = 17;
constexpr const char* kFsmSource = "jni/../../../Classes/Module/Fsm/Fsm.cpp";
constexpr int kInitFsmLine = 20;

}  // namespace

bool IFsm::IFunction::Exec(tcore::ICore* core, long long id, const void* data, int length) {
    constexpr long long kMaxMs = 1;
    const long long start = engine::wallClockMs();
    const bool answer = Execute(core, id, data, length);
    const long long elapsed = engine::wallClockMs() - start;
    // Whole milliseconds are compared, so 1 passes silently and 2 is printed.
    if (elapsed > kMaxMs) {
        std::printf("%s:%d:%s\"IFunction %s, Exec with a long time, tick %lld\"\n", kFunctionSource, kFunctionLine,
                    "Exec", m_name, elapsed);
    }
    return answer;
}

namespace game {

bool Fsm::Initialize(tcore::ICore*) {
    g_fsm = this;
    return true;
}

std::shared_ptr<Fsm::StatePool> Fsm::Find(long long id) const {
    const auto found = m_machines.find(id);
    return found != m_machines.end() ? found->second : nullptr;
}

void Fsm::InitFsm(long long id, int state) {
    // `[]` adds an empty pointer for an unknown id, filled below. For a known id the machine keeps
    // its state and callbacks, so a restart needs `ReleaseFsm` first.
    std::shared_ptr<StatePool>& machine = m_machines[id];
    if (machine) {
        std::printf("%s:%d:%s\"object %lld already init fsm\"\n", kFsmSource, kInitFsmLine, "InitFsm", id);
        return;
    }
    machine = std::make_shared<StatePool>();
    machine->current = state;
}

void Fsm::ReleaseFsm(long long id) {
    m_machines.erase(id);
}

std::vector<long long> Fsm::MachineIds() const {
    std::vector<long long> ids;
    for (const auto& entry : m_machines) ids.push_back(entry.first);
    return ids;
}

int Fsm::CurrentState(long long id) {
    const auto found = m_machines.find(id);
    return found != m_machines.end() ? found->second->current : kNoState;
}

bool Fsm::Register(long long id, FunctionsByState StatePool::*kind, int state, std::unique_ptr<IFunction> function) {
    const auto machine = Find(id);
    if (!machine) return false;
    Functions& functions = ((*machine).*kind)[state];
    // A key counts once per state and kind of callback; a second function with it is refused and
    // destroyed.
    if (std::ranges::count(functions, function->GetKey(), &IFunction::GetKey) > 0) return false;
    functions.push_back(std::move(function));
    return true;
}

bool Fsm::RegisterDecideStateEnter(long long id, int state, std::unique_ptr<IFunction> function) {
    return Register(id, &StatePool::decideEnter, state, std::move(function));
}

bool Fsm::RegisterDecideStateExit(long long id, int state, std::unique_ptr<IFunction> function) {
    return Register(id, &StatePool::decideExit, state, std::move(function));
}

bool Fsm::RegisterStateExecute(long long id, int state, std::unique_ptr<IFunction> function) {
    return Register(id, &StatePool::execute, state, std::move(function));
}

bool Fsm::RegisterStateExit(long long id, int state, std::unique_ptr<IFunction> function) {
    return Register(id, &StatePool::exit, state, std::move(function));
}

// Both walk by index, because a callback may register another.

bool Fsm::Call::AllAgree(const Functions& functions) const {
    // NOLINTNEXTLINE(modernize-loop-convert): a range would dangle when a callback registers another
    for (std::size_t i = 0, count = functions.size(); i < count; ++i) {
        // The first refusal ends the walk, so later deciders are not asked; an empty list agrees.
        if (!functions[i]->Exec(g_core, id, data, length)) return false;
    }
    return true;
}

void Fsm::Call::RunAll(const Functions& functions) const {
    // NOLINTNEXTLINE(modernize-loop-convert): as above
    for (std::size_t i = 0, count = functions.size(); i < count; ++i) functions[i]->Exec(g_core, id, data, length);
}

void Fsm::Call::Change(StatePool& machine, int state) const {
    // The exit callbacks run while `current` is still the old state. They may register for further
    // states meanwhile, since adding to a `std::map` leaves the list being walked in place.
    RunAll(machine.exit[machine.current]);
    machine.current = state;
}

bool Fsm::EnterState(long long id, int state, const void* data, int length, bool change, bool) {
    const auto machine = Find(id);
    if (!machine) return false;
    const Call call{id, data, length};
    if (!call.AllAgree(machine->decideExit[machine->current]) || !call.AllAgree(machine->decideEnter[state]))
        return false;
    if (change) call.Change(*machine, state);
    // With `change` false the callbacks of `state` run but the machine stays put: from state 1,
    // entering 2 runs those of 2 and leaves 1 current.
    call.RunAll(machine->execute[state]);
    return true;
}

void Fsm::ForceEnterState(long long id, int state, const void* data, int length, bool change, bool) {
    const auto machine = Find(id);
    if (!machine) return;
    const Call call{id, data, length};
    if (change) call.Change(*machine, state);
    // Without `change` the current state's callbacks run and `state` goes unused.
    call.RunAll(machine->execute[machine->current]);
}

}  // namespace game
