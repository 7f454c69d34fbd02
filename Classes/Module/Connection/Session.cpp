/*
 * Cuts received bytes into frames for the Connection, and packs outgoing protobuf messages into
 * frames in one reused buffer. On connecting, a session that is still the latest of its type is
 * added to the Connection and announced by an event, while any other closes itself silently. Both
 * ways of ending finish with `delete this`, so nothing may touch the session after OnDisconnect or
 * OnConnectFailed.
 */
#include "Module/Connection/Session.h"

#include <google/protobuf/message.h>

#include <climits>

#include "Module/Connection/Connection.h"

namespace game {
namespace {

constexpr int kLengthSize = 4;
constexpr int kIdSize = 2;
constexpr int kHeaderSize = kLengthSize + kIdSize;

std::uint32_t ReadLittleEndian(const std::uint8_t* bytes, int size) {
    std::uint32_t value = 0;
    // Each byte is widened before the shift, so the fourth one cannot overflow an int. The bytes
    // 0A 00 00 00 give 10.
    for (int i = 0; i < size; ++i) value |= std::uint32_t{bytes[i]} << (i * CHAR_BIT);
    return value;
}

void WriteLittleEndian(std::uint8_t* bytes, int size, std::uint32_t value) {
    for (int i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(value >> (i * CHAR_BIT));
}

}  // namespace

Session::Session(Connection& connection, eSessionType tag) : m_connection(connection), m_tag(tag) {
    port = -1;
}

int Session::OnRecv(const void* data, int length) {
    if (length < kHeaderSize) return 0;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    const std::uint32_t declared = ReadLittleEndian(bytes, kLengthSize);
    // The length counts its own header, so a value below 6 is malformed and would make the body's
    // length negative.
    if (!TCHECK(declared >= kHeaderSize)) {
        Close();
        return 0;
    }
    // The frame is not complete yet. Past this line the declared length is at most `length`, so
    // the cast to int cannot overflow.
    if (declared > static_cast<std::uint32_t>(length)) return 0;

    const int frameSize = static_cast<int>(declared);
    const auto id = static_cast<short>(ReadLittleEndian(bytes + kLengthSize, kIdSize));
    m_connection.OnMessage(this, id, bytes + kHeaderSize, frameSize - kHeaderSize);
    return frameSize;
}

void Session::OnConnect() {
    // A connection asked for again while this one was under way, such as a battle that a match answer named while
    // the lost one was being joined again, stands in for it: two of a type would both report themselves.
    if (!m_connection.IsLatest(this)) {
        // Set before closing, so that OnDisconnect leaves the Connection's entries alone: they
        // belong to the newer session.
        m_givenUp = true;
        client_closed = 1;
        Close();
        return;
    }
    m_connection.AddSession(this);
    g_core->PushEvent(EVENT_SESSION_CONNECTED, static_cast<ISession*>(this));
}

void Session::OnDisconnect() {
    if (!m_givenUp) {
        m_connection.Forget(this);
        m_connection.RemoveSession(this);
        g_core->PushEvent(EVENT_SESSION_DISCONNECTED, static_cast<ISession*>(this));
    }
    delete this;
}

void Session::OnConnectFailed() {
    if (m_connection.IsLatest(this)) {
        m_connection.Forget(this);
        g_core->PushEvent(EVENT_SESSION_CONNECT_FAILED, static_cast<ISession*>(this));
    }
    delete this;
}

void Session::SendProto(short id, const google::protobuf::Message& message) {
    const std::size_t bodySize = message.ByteSizeLong();
    // The header is taken off the limit instead of added to the size, so the sum below stays
    // within an int.
    if (!TCHECK(bodySize <= INT_MAX - kHeaderSize, "serialize proto failed")) return;
    const int frameSize = kHeaderSize + static_cast<int>(bodySize);

    m_outgoing.resize(kHeaderSize + bodySize);
    std::uint8_t* frame = m_outgoing.data();
    WriteLittleEndian(frame, kLengthSize, static_cast<std::uint32_t>(frameSize));
    WriteLittleEndian(frame + kLengthSize, kIdSize, static_cast<std::uint16_t>(id));
    // Relies on the sizes that ByteSizeLong cached above, so the message must not change in
    // between.
    message.SerializeWithCachedSizesToArray(frame + kHeaderSize);
    Send(frame, frameSize, true);
}

}  // namespace game
