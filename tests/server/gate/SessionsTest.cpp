/*
 * Checks over loopback TCP how the gate treats its connections: framing, authentication, a second
 * login to one account, and malformed input. The usual probe is a time request, which an
 * authenticated connection gets answered and a refused or displaced one does not. The server works
 * in the test's own thread when a Wire pumps it, so a missing answer can be asserted at once.
 */
#include "engine/base/Clock.h"
#include "tests/server/gate/GateTest.h"

namespace {

using test::Player;
using test::Wire;
using GateSessions = test::GateTest;

std::string TimeRequest(std::int64_t clientTick) {
    oCFPID_TICK_SYNC_REQ request;
    request.mutable_sync()->set_client_tick(clientTick);
    return Wire::Frame(CFPID_TICK_SYNC_REQ, request.SerializeAsString());
}

bool IsServed(Wire& wire) {
    // Has comes before Take, which would fail the test on a missing answer; taking it keeps a
    // later call from counting an old one.
    wire.Write(TimeRequest(1));
    return wire.Has(SFPID_TICK_SYNC_AWS) && wire.Take<oSFPID_TICK_SYNC_AWS>(SFPID_TICK_SYNC_AWS).has_sync();
}

TEST_F(GateSessions, TellTheTimeWhetherFramesComeSplitOrJoined) {
    const Player ann = LogIn("Ann");
    for (const char byte : TimeRequest(7)) ann.gate->Write({byte});
    // The id 12345 in the middle must not cost the frame behind it its answer.
    ann.gate->Write(TimeRequest(8) + Wire::Frame(12345, "unknown") + TimeRequest(9));
    for (const int clientTick : {7, 8, 9}) {
        const oTickSync sync = ann.gate->Take<oSFPID_TICK_SYNC_AWS>(SFPID_TICK_SYNC_AWS).sync();
        EXPECT_EQ(sync.client_tick(), clientTick);
        EXPECT_EQ(sync.server_tick(), engine::wallClockMs());
    }
}

TEST_F(GateSessions, ServeNobodyWithoutTheAccountsOwnToken) {
    const Player ann = LogIn("Ann");
    const Player bob = LogIn("Bob");
    const auto intruder = ConnectToGate();
    EXPECT_EQ(Authenticate(*intruder, ann.id, bob.token), ERROR_TOKEN_ERROR);
    EXPECT_EQ(Authenticate(*intruder, ann.id, ""), ERROR_TOKEN_ERROR);
    EXPECT_EQ(Authenticate(*intruder, -1, ann.token), ERROR_TOKEN_ERROR);
    EXPECT_FALSE(IsServed(*intruder));
    EXPECT_FALSE(intruder->IsClosedByServer());
    EXPECT_TRUE(IsServed(*ann.gate));
}

TEST_F(GateSessions, ALaterLoginTakesTheAccountOver) {
    Player first = LogIn("Ann");
    const Player second = LogIn("Ann");
    EXPECT_TRUE(first.gate->Has(SFPID_RELOGIN_PUSH));
    EXPECT_FALSE(IsServed(*first.gate));
    // The displaced socket closes late, and that must not end the session that replaced it.
    first.gate.reset();
    Pass({});
    EXPECT_TRUE(IsServed(*second.gate));
}

TEST_F(GateSessions, BadInputClosesOnlyItsOwnConnection) {
    const Player ann = LogIn("Ann");
    Player bob = LogIn("Bob");
    // The length 5 is below the six header bytes, "GET " reads as the length 0x20544547, and the
    // last body does not parse.
    const std::string inputs[] = {
        std::string("\5\0\0\0\2\0", 6),
        std::string("\0\0\0\x80\2\0", 6),
        "GET / HTTP/1.1\r\n\r\n",
        Wire::Frame(CLIENT_CREATE_TEAM_REQ, "\xff\xff\xff"),
    };
    for (const std::string& input : inputs) {
        ReturnToGate(bob);
        bob.gate->Write(input);
        EXPECT_TRUE(bob.gate->IsClosedByServer()) << testing::PrintToString(input);
        EXPECT_TRUE(IsServed(*ann.gate));
    }
}

}  // namespace
