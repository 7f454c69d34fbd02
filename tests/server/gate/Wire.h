#pragma once

#include <google/protobuf/message_lite.h>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace test {

/// A game's end of a TCP connection, framed by hand. The server runs in the test's thread: `pump` lets it work.
class Wire {
public:
    Wire(int port, std::function<void()> pump);
    ~Wire();
    Wire(const Wire&) = delete;
    Wire& operator=(const Wire&) = delete;

    static std::string Frame(int id, const std::string& body);

    /// The server has handled what was sent when these return.
    void Send(int id, const google::protobuf::MessageLite& message) { Write(Frame(id, message.SerializeAsString())); }
    void Write(const std::string& bytes);

    /// Whether a message of that id has come and is not taken yet.
    bool Has(int id);
    /// The oldest such message. The test fails when there is none.
    template <typename Message>
    Message Take(int id) {
        Message message;
        const std::optional<std::string> body = TakeBody(id);
        EXPECT_TRUE(body && message.ParseFromString(*body)) << "no " << message.GetTypeName();
        return message;
    }
    bool IsClosedByServer();

private:
    struct Received {
        int id = 0;
        std::string body = {};
    };

    void Read();
    std::optional<std::string> TakeBody(int id);

    const int m_socket;
    const std::function<void()> m_pump;
    std::string m_bytes;
    std::deque<Received> m_received;
    bool m_closed = false;
};

}  // namespace test
