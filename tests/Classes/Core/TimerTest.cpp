/*
 * Checks the core's timers by moving a fake clock and running one frame per jump. The fixture is
 * itself the timer's listener and writes its callbacks as characters: "(" for a start, the id plus
 * context for a firing, ")" for a count run out and "!" for a kill.
 */
#include "tests/Classes/support/GameTest.h"

namespace {

using tcore::IContext;
using tcore::ICore;
using tcore::kUnlimited;

struct Timers : test::CoreTest, tcore::ITimer {
    void OnStart(ICore*, int, const IContext&, long long) override { calls += "("; }
    void OnTimer(ICore*, int id, const IContext& context, long long) override {
        calls += std::to_string(id + context.Value());
        // The hook is emptied before it runs, so it acts once even if it leads to further calls.
        if (onTimer) std::exchange(onTimer, nullptr)();
    }
    void OnEnd(ICore*, int, const IContext&, bool nonviolent, long long) override {
        calls += nonviolent ? ")" : "!";
        if (onEnd) std::exchange(onEnd, nullptr)();
    }

    /// The calls since the last jump, after one frame that comes this much later.
    std::string Jump(long long milliseconds) {
        m_clock.Advance(std::chrono::milliseconds(milliseconds));
        Frame();
        return std::exchange(calls, {});
    }

    std::string calls;
    std::function<void()> onTimer;
    std::function<void()> onEnd;
};

TEST_F(Timers, FireOneTickAfterTheirDelayOnEveryLevel) {
    // At 5 ms a tick, the delays lie on both sides of 256 and 16,384 ticks, at 1,048,576 and
    // beyond 67,108,864.
    for (const long long delay : {0, 5, 1275, 1280, 81'915, 81'920, 5'242'880, 340'000'000}) {
        g_core->StartTimer(this, 1, delay, 0, 1000);
        EXPECT_EQ(Jump(delay), "") << delay;
        EXPECT_EQ(Jump(5), "(1)") << delay;
    }
}

TEST_F(Timers, RoundToTicksAndRunOutTheirCount) {
    g_core->StartTimer(this, 1, 3, 2, 12);
    // Ignored, since id 1 with this context is already running; the next start has another context
    // and counts as a separate timer. Delay 3 rounds to 5 and interval 12 to 10, so the first
    // timer fires at 10 and 20 ms.
    g_core->StartTimer(this, 1, 0, 9, 5);
    g_core->StartTimer(this, 1, 5, 1, 5, 1);
    for (const char* expected : {"", "(1(2)", "", "1)", ""}) EXPECT_EQ(Jump(5), expected);
}

TEST_F(Timers, SkipWhatAStallMissedAndSurviveAClockSetBack) {
    g_core->StartTimer(this, 1, 100, kUnlimited, 100);
    // Ten firings were due, from 105 to 1005 ms, but one late frame makes two. The step back
    // counts as no time, so the next comes at 1105, after 55 ms more.
    EXPECT_EQ(Jump(1050), "(11");
    EXPECT_EQ(Jump(-60'000), "");
    EXPECT_EQ(Jump(50), "");
    EXPECT_EQ(Jump(5), "1");
    g_core->KillTimer(this, 1);
    g_core->KillTimer(this, 1);
    EXPECT_EQ(Jump(1000), "!");
}

TEST_F(Timers, CallbacksMayKillAndRestart) {
    g_core->StartTimer(this, 1, 0, 1, 5);
    g_core->StartTimer(this, 2, 0, 1, 5);
    onTimer = [this] {
        // Timer 2 is due in the same tick but is killed before its start, so it gets an end
        // without a "(".
        g_core->KillTimer(this, 2);
        g_core->KillTimer(this, 1);
        g_core->StartTimer(this, 1, 0, kUnlimited, 100);
    };
    EXPECT_EQ(Jump(5), "(1!!");
    EXPECT_EQ(Jump(5), "(1");
    g_core->KillTimer(this, 1);
    EXPECT_EQ(Jump(500), "!");

    g_core->StartTimer(this, 3, 0, 1, 5);
    // A start from the timer's own OnEnd does not take, unlike the restart after a kill above.
    onEnd = [this] { g_core->StartTimer(this, 3, 0, 1, 5); };
    EXPECT_EQ(Jump(5), "(3)");
    EXPECT_EQ(Jump(500), "");
}

}  // namespace
