/*
 * Checks how the core dispatches events to registered handlers: their order, nested pushes,
 * changes made during a dispatch, and the type check on the payload. Each handler adds its mark to
 * one string, so the string shows the order of the calls. The first handler can also run a hook
 * set by the test, which lets a test act in the middle of a dispatch.
 */
#include "engine/input/Listener.h"
#include "tests/Classes/support/GameTest.h"

namespace {

using tcore::ICore;
using testing::ElementsAre;

struct Events : test::CoreTest {
    void First(ICore*) {
        heard += "1";
        // Clears the hook before calling it, so it runs once even if this handler is reached
        // again.
        if (meanwhile) std::exchange(meanwhile, nullptr)();
    }
    void Second(ICore*) { heard += "2"; }
    void Third(ICore*) { heard += "3"; }
    void OnId(ICore*, const long long& id) { heard += std::to_string(id); }
    void OnTouch(ICore*, engine::Touch* touch) { touches.push_back(touch); }

    std::string heard;
    std::vector<engine::Touch*> touches;
    std::function<void()> meanwhile;
};

TEST_F(Events, HandlersRunOnceEachInOrderAndNest) {
    g_core->RegisterEvent(EVENT_AIM, HANDLER(Events::First));
    g_core->RegisterEvent(EVENT_AIM, HANDLER(Events::Second));
    // A second registration of the same handler adds no second call.
    g_core->RegisterEvent(EVENT_AIM, HANDLER(Events::First));
    g_core->RegisterEvent(EVENT_CANCEL_AIM, HANDLER(Events::Third));
    meanwhile = [] { g_core->PushEvent(EVENT_CANCEL_AIM); };
    g_core->PushEvent(EVENT_AIM);
    // The nested push completes inside the first handler, so "3" comes before "2".
    EXPECT_EQ(heard, "132");
}

TEST_F(Events, ADispatchSkipsWhatWasAddedOrRemovedDuringIt) {
    g_core->RegisterEvent(EVENT_AIM, HANDLER(Events::First));
    g_core->RegisterEvent(EVENT_AIM, HANDLER(Events::Second));
    g_core->RegisterEvent(EVENT_CANCEL_AIM, HANDLER(Events::Second));
    meanwhile = [this] {
        g_core->UnRegisterEvnet(EVENT_AIM, HANDLER(Events::First));
        g_core->UnRegisterEvnet(EVENT_AIM, HANDLER(Events::Second));
        g_core->RegisterEvent(EVENT_AIM, HANDLER(Events::Third));
    };
    // The first push gives "1" only: Second is removed before its turn and Third was added too
    // late. The next push gives "3". The last gives "2", as the removal concerned one event and
    // not the other.
    for (const int event : {EVENT_AIM, EVENT_AIM, EVENT_CANCEL_AIM}) g_core->PushEvent(event);
    EXPECT_EQ(heard, "132");
}

TEST_F(Events, APayloadReachesOnlyHandlersOfItsKind) {
    g_core->RegisterEvent(EVENT_PLAYER_DEAD, HANDLER(Events::OnId));
    g_core->RegisterEvent(EVENT_SCREEN_TOUCH_HOLD, HANDLER(Events::OnTouch));
    // Puts the touch base behind another one, so its address differs from that of the whole object
    // and the payload pointer has to be converted.
    struct Prefix {
        int value = 0;
    };
    struct Derived : Prefix, engine::Touch {
    } derived;

    g_core->PushEvent(EVENT_PLAYER_DEAD, 77LL);
    g_core->PushEvent(EVENT_SCREEN_TOUCH_HOLD, &derived);
    g_core->PushEvent(EVENT_SCREEN_TOUCH_HOLD, static_cast<engine::Touch*>(nullptr));
    EXPECT_THAT(m_checks.Take(), ElementsAre());

    // Four mismatches: an int for a long long, a pointer for a number, a touch by value for a
    // pointer, and a null pointer of another type. Each fails a check and reaches no handler.
    g_core->PushEvent(EVENT_PLAYER_DEAD, 5);
    g_core->PushEvent(EVENT_PLAYER_DEAD, &derived);
    g_core->PushEvent(EVENT_SCREEN_TOUCH_HOLD, engine::Touch());
    g_core->PushEvent(EVENT_SCREEN_TOUCH_HOLD, static_cast<IObject*>(nullptr));
    EXPECT_EQ(m_checks.Take().size(), 4u);
    EXPECT_EQ(heard, "77");
    EXPECT_THAT(touches, ElementsAre(static_cast<engine::Touch*>(&derived), nullptr));
}

}  // namespace
