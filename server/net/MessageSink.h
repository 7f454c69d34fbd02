#pragma once

namespace google::protobuf {
class MessageLite;
}

namespace server {

/// Where the messages for one game go.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    /// Never blocks, never fails and never calls back.
    virtual void Send(int id, const google::protobuf::MessageLite& message) = 0;
};

}  // namespace server
