/*
 * Drives the core's TCP sessions over real loopback sockets, with the test itself playing the
 * peer. The fixture's listener is bound but not yet listening, so a test decides whether a connect
 * is accepted or refused. The session writes its callbacks into one string, so a single comparison
 * checks both what was heard and in which order. Bytes from the peer are heard as frames run, so
 * the tests wait for them with Hears.
 */
#include <arpa/inet.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "tests/Classes/support/GameTest.h"
#include "tests/Classes/support/UnansweredListener.h"

namespace {

constexpr int kBufferSize = 64;

/// Takes lines, and writes down all that it hears.
struct LineSession : tcore::ITcpSession {
    // The result is the number of bytes used up, and 0 leaves an unfinished line in the buffer
    // until more arrives. "a\nb\nha" is taken as 2 and 2 bytes, then "ha" stays and is offered
    // again as "half\n".
    int OnRecv(const void* data, int length) override {
        const std::string_view bytes(static_cast<const char*>(data), length);
        const auto end = bytes.find('\n');
        if (end == std::string_view::npos) return 0;
        heard.append(bytes.substr(0, end));
        if (onLine) onLine();
        return static_cast<int>(end) + 1;
    }
    void OnConnect() override { heard += "<"; }
    void OnDisconnect() override { heard += ">"; }
    void OnConnectFailed() override { heard += "!"; }

    std::string heard;
    std::function<void()> onLine;
};

struct Tcp : test::CoreTest {
    // Port 0 lets the system pick a free port, which getsockname then reads back.
    Tcp() {
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }

    bool Connect() { return g_core->Connect(&session, "127.0.0.1", port, kBufferSize, kBufferSize); }
    // Listening must come before the connect, or it is refused. A failed ASSERT leaves only this
    // helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void Establish() {
        listen(listener, 1);
        ASSERT_TRUE(Connect());
        peer = accept(listener, nullptr, nullptr);
        ASSERT_TRUE(Hears("<"));
    }
    void PeerSends(std::string_view bytes) const { send(peer, bytes.data(), bytes.size(), 0); }
    // Compares the whole record, so an extra callback fails the wait as surely as a missing one.
    bool Hears(const std::string& all) {
        return RunUntil([&] { return session.heard == all; });
    }

    int listener = socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    int peer = -1;
    LineSession session;
};

TEST_F(Tcp, CarriesBytesBothWaysUntilThePeerCloses) {
    ASSERT_NO_FATAL_FAILURE(Establish());
    PeerSends("a\nb\nha");
    EXPECT_TRUE(Hears("<ab"));
    PeerSends("lf\n");
    EXPECT_TRUE(Hears("<abhalf"));

    char bytes[8] = {};
    session.Send("x", 1, false);
    // Without the flag the byte stays on this side. The next Send, with the flag set, brings out
    // both in order.
    EXPECT_EQ(recv(peer, bytes, 1, MSG_DONTWAIT), -1);
    session.Send("y", 1, true);
    recv(peer, bytes, 2, MSG_WAITALL);
    EXPECT_STREQ(bytes, "xy");

    close(peer);
    EXPECT_TRUE(Hears("<abhalf>"));
    // Both calls must return false once the connection has ended.
    EXPECT_FALSE(session.Send("x", 1, true) || session.Close());
}

TEST_F(Tcp, ARefusalFailsTheConnect) {
    // Nothing has called listen, so the loopback refuses at once.
    Connect();
    EXPECT_TRUE(Hears("!"));
    EXPECT_EQ(g_core->GetHostIP("localhost"), "127.0.0.1");
}

TEST_F(Tcp, AConnectThatIsNeverAnsweredFailsAfterHalfAMinute) {
    const test::UnansweredListener silent;
    ASSERT_TRUE(silent.IsFull());
    ASSERT_TRUE(g_core->Connect(&session, silent.kHost, silent.Port(), kBufferSize, kBufferSize));
    Run(29'000);
    EXPECT_EQ(session.heard, "");
    EXPECT_TRUE(Hears("!"));
}

TEST_F(Tcp, ADescriptorTooLargeForSelectFailsTheConnect) {
    // The soft limit is raised first, as it may lie at or below FD_SETSIZE.
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    listen(listener, 1);
    // dup hands out the lowest free number, so the loop fills all those below FD_SETSIZE and the
    // connect's socket gets one too large for an fd_set.
    std::vector<int> taken{dup(listener)};
    while (taken.back() >= 0 && taken.back() < FD_SETSIZE) taken.push_back(dup(listener));
    EXPECT_FALSE(Connect());
    EXPECT_EQ(session.heard, "!");
    for (const int descriptor : taken) close(descriptor);
}

TEST_F(Tcp, ClosingFromAHandlerDropsTheRest) {
    ASSERT_NO_FATAL_FAILURE(Establish());
    // "b" has already arrived with "a" but must not be offered after the close.
    session.onLine = [this] { session.Close(); };
    PeerSends("a\nb\n");
    EXPECT_TRUE(Hears("<a>"));
}

TEST_F(Tcp, APausedPipeKeepsItsBytesAndOffersEachOnce) {
    ASSERT_NO_FATAL_FAILURE(Establish());
    session.onLine = [this] { session.pipe->Cache(); };
    PeerSends("a\nb\nc\n");
    ASSERT_TRUE(Hears("<a"));
    // Load now runs again from inside the callback of an outer Load. A nested call that started at
    // the line still being handled would hear it twice.
    session.onLine = [this] { session.pipe->Load(); };
    session.pipe->Load();
    EXPECT_EQ(session.heard, "<abc");
}

TEST_F(Tcp, OverflowOfEitherBufferEndsTheConnection) {
    // 65 bytes without a line end: OnRecv keeps answering 0, so nothing leaves the 64-byte buffer.
    const std::string tooLong(kBufferSize + 1, 'x');
    ASSERT_NO_FATAL_FAILURE(Establish());
    PeerSends(tooLong);
    ASSERT_TRUE(Hears("<>"));

    // Establish waits for exactly "<", so the record of the first connection has to go.
    session.heard.clear();
    ASSERT_NO_FATAL_FAILURE(Establish());
    // The failed Send reports nothing from within the call; OnDisconnect follows in the next
    // frame.
    EXPECT_FALSE(session.Send(tooLong.data(), kBufferSize + 1, true));
    EXPECT_EQ(session.heard, "<");
    Frame();
    EXPECT_EQ(session.heard, "<>");
}

}  // namespace
