/*
 * Drives one state machine through its interface and checks which handlers run, in what order, and
 * which state results. The constructor sets up machine kId in kStateStop with handlers made by
 * Noting, which write their name to m_calls. TakeCalls hands that list over and empties it, so
 * each expectation covers only the calls since the one before.
 */
#include "Module/Fsm/Fsm.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr long long kId = 7;

class FsmTest : public testing::Test {
protected:
    FsmTest() {
        m_fsm.InitFsm(kId, kStateStop);
        m_fsm.RegisterDecideStateExit(kId, kStateStop, Noting("may leave stop", &m_mayLeave));
        m_fsm.RegisterDecideStateEnter(kId, kStateMove, Noting("may move", &m_mayMove));
        m_fsm.RegisterStateExit(kId, kStateStop, Noting("left stop"));
        m_fsm.RegisterStateExecute(kId, kStateStop, Noting("stops"));
        m_fsm.RegisterStateExecute(kId, kStateMove, Noting("moves"));
    }

    // The handler reads the flag through the pointer when it is called, so a test can change
    // m_mayLeave or m_mayMove after registration. Without a flag it returns false, which does not
    // stop a change when it comes from an exit or execute handler.
    IFsm::StateHandler Noting(const char* name, const bool* answer = nullptr) {
        const auto note = [this, name, answer](tcore::ICore*, long long) {
            m_calls.push_back(name);
            return answer && *answer;
        };
        return {note, name, name};
    }
    std::vector<std::string> TakeCalls() { return std::exchange(m_calls, {}); }

    game::Fsm m_module;
    IFsm& m_fsm = m_module;
    bool m_mayLeave = true;
    bool m_mayMove = true;
    std::vector<std::string> m_calls;
};

TEST_F(FsmTest, AChangeNeedsBothDecisionsUnlessItIsForced) {
    m_mayLeave = false;
    // The state being left is asked first, and its refusal ends the matter before the new state is
    // asked.
    EXPECT_FALSE(m_fsm.EnterState(kId, kStateMove));
    EXPECT_THAT(TakeCalls(), ElementsAre("may leave stop"));

    m_mayLeave = true;
    m_mayMove = false;
    EXPECT_FALSE(m_fsm.EnterState(kId, kStateMove));
    EXPECT_THAT(TakeCalls(), ElementsAre("may leave stop", "may move"));
    EXPECT_EQ(m_fsm.CurrentState(kId), kStateStop);

    // m_mayMove is still false here, but a forced change asks neither decision.
    m_fsm.ForceEnterState(kId, kStateMove);
    EXPECT_THAT(TakeCalls(), ElementsAre("left stop", "moves"));
    EXPECT_EQ(m_fsm.CurrentState(kId), kStateMove);
}

TEST_F(FsmTest, WithoutAChangeEnteringExecutesTheNewStateAndForcingTheOld) {
    // With false as the last argument the state stays kStateStop and its exit handler is not run,
    // yet both decisions are still asked.
    EXPECT_TRUE(m_fsm.EnterState(kId, kStateMove, false));
    EXPECT_THAT(TakeCalls(), ElementsAre("may leave stop", "may move", "moves"));
    m_fsm.ForceEnterState(kId, kStateMove, false);
    EXPECT_THAT(TakeCalls(), ElementsAre("stops"));
    EXPECT_EQ(m_fsm.CurrentState(kId), kStateStop);
}

TEST_F(FsmTest, RepeatsChangeNothing) {
    const IFsm::StateHandler handler = Noting("again");
    EXPECT_TRUE(m_fsm.RegisterStateExecute(kId, kStateStop, handler));
    EXPECT_FALSE(m_fsm.RegisterStateExecute(kId, kStateStop, handler));
    // The same handler is refused only for a state that already has it, not for another state of
    // the same machine.
    EXPECT_TRUE(m_fsm.RegisterStateExecute(kId, kStateDeath, handler));
    m_fsm.InitFsm(kId, kStateDeath);

    // Entering the current state again runs its exit and execute handlers in full. That the first
    // call is "may leave stop" shows that the second InitFsm did not move the machine to
    // kStateDeath. No enter decision is registered for kStateStop, which counts as consent, and
    // "again" comes once, after the handler registered earlier.
    EXPECT_TRUE(m_fsm.EnterState(kId, kStateStop));
    EXPECT_THAT(TakeCalls(), ElementsAre("may leave stop", "left stop", "stops", "again"));
}

TEST_F(FsmTest, ACallbackMayReleaseItsMachine) {
    const auto release = [this](tcore::ICore*, long long id) {
        m_fsm.ReleaseFsm(id);
        return true;
    };
    m_fsm.RegisterStateExit(kId, kStateStop, IFsm::StateHandler(release, this, "release"));
    m_fsm.ForceEnterState(kId, kStateMove);
    // The calls noted so far are dropped unchecked, so the test leaves open whether "moves" still
    // ran after the release.
    TakeCalls();

    EXPECT_EQ(m_fsm.CurrentState(kId), kNoState);
    EXPECT_FALSE(m_fsm.RegisterStateExecute(kId, kStateStop, Noting("too late")));
    EXPECT_FALSE(m_fsm.EnterState(kId, kStateStop));
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

}  // namespace
