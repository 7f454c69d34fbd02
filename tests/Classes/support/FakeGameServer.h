#pragma once

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Module/Interface/IConnection.h"

namespace test {

class CoreTest;

/// Lets a test play a login, gate or battle server, on a real loopback socket with one client at a time. It has no
/// thread: whatever waits runs the game's frames meanwhile, and fails the test when it waits in vain.
///
///     FakeGameServer battle(*this);
///     battle.Open(eSession_Battle);
///     EXPECT_EQ(battle.Expect<oCFPID_LOGIN_REQ>(CFPID_LOGIN_REQ).token(), "secret");
///     battle.Send(SERVER_GAME_END_PUSH, oSERVER_GAME_END_PUSH());
class FakeGameServer {
public:
    static constexpr char kHost[] = "127.0.0.1";

    explicit FakeGameServer(CoreTest& game);
    ~FakeGameServer();
    FakeGameServer(const FakeGameServer&) = delete;
    FakeGameServer& operator=(const FakeGameServer&) = delete;

    int Port() const { return m_port; }

    /// Has the game connect, and returns its new session.
    ISession* Open(eSessionType type);
    /// Waits for a connection that the game opens by itself. It replaces the earlier one.
    void Accept();
    /// Ends the connection from this side.
    void Disconnect();
    /// From now on connections are refused.
    void StopListening();
    /// Whether the game has ended the connection.
    bool ClosedByGame();

    /// Both run a frame afterwards, in which the game handles what was sent.
    void Send(short id, const google::protobuf::Message& message);
    void SendBytes(std::string_view bytes);
    static std::string Frame(short id, std::string_view body);

    /// Waits for the oldest message with this id that was not taken yet. Those with other ids stay.
    template <class Message>
    Message Expect(short id) {
        Message message;
        EXPECT_TRUE(message.ParseFromString(AwaitBody(id))) << "message " << id << " is malformed";
        return message;
    }

    /// Takes those that have arrived, without waiting.
    template <class Message>
    std::vector<Message> TakeAll(short id) {
        std::vector<Message> messages;
        while (const std::optional<std::string> body = TakeBody(id)) {
            EXPECT_TRUE(messages.emplace_back().ParseFromString(*body)) << "message " << id << " is malformed";
        }
        return messages;
    }

    /// Everything that has arrived and was not taken, as it was on the wire.
    std::string TakeBytes();

private:
    void Receive();
    std::optional<std::string> TakeBody(short id);
    std::string AwaitBody(short id);

    CoreTest& m_game;
    int m_listener;
    int m_client = -1;
    int m_port = 0;
    bool m_closedByGame = false;
    std::string m_received;
};

}  // namespace test
