// The bytes of a game server, read from a socket by a session's pipe as the poller does, cut into frames and handed
// to handlers that parse each message as the game's own do. The first byte of an input sets how many bytes each read
// brings. What the handlers hear is compared with the frames that the input holds.

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <vector>

#include <google/protobuf/stubs/logging.h>

#include "Core/net/mobile/Pipe.h"
#include "Module/Connection/Connection.h"
#include "Module/Connection/Session.h"
#include "Proto/Framework.pb.h"
#include "Proto/Game.pb.h"
#include "Proto/ProtocolID.pb.h"

namespace {

// As the connection module opens its sessions.
constexpr int kSendBufferSize = 10 * 1024;
// Expected uses the same limit as the pipe; if the two differed, they could stop at different
// reads and the comparison would fail.
constexpr int kReceiveBufferSize = 128 * 1024;
// Four bytes of length, which counts the header too, and two of id, both little-endian: 08 00 00
// 00 05 00 opens a frame of id 5 with two bytes of body.
constexpr int kHeaderSize = 6;
// Sizes below 6 split a header over several reads, 6 can bring just a header, and 7 one byte more.
// A first byte of 13 picks index 13 % 9 = 4, so reads of 6 bytes; a changed list gives saved
// inputs another meaning.
constexpr std::size_t kReadSizes[] = {1, 2, 3, 5, 6, 7, 64, 1000, 4096};

// Every message that a module of the game registers a handler for.
#define EVERY_HANDLED_MESSAGE                \
    HEARD(SERVER_ADD_FRIEND_REQ_LIST)        \
    HEARD(SERVER_ATTR_CHANGE_PUSH)           \
    HEARD(SERVER_BUFF_END_PUSH)              \
    HEARD(SERVER_BUFF_LIST_PUSH)             \
    HEARD(SERVER_BUFF_PUSH)                  \
    HEARD(SERVER_BULLET_HIT_PUSH)            \
    HEARD(SERVER_CAST_SKILL_AWS)             \
    HEARD(SERVER_CHANGE_TARGET_PUSH)         \
    HEARD(SERVER_CREATE_PROP_PUSH)           \
    HEARD(SERVER_CREATE_TEAM_AWS)            \
    HEARD(SERVER_DEATH_MONSTER_INFO)         \
    HEARD(SERVER_DEATH_PUSH)                 \
    HEARD(SERVER_DEL_FRIEND_AWS)             \
    HEARD(SERVER_ENERGY_RECOVER)             \
    HEARD(SERVER_EXPEDITION_RELIVE_PUSH)     \
    HEARD(SERVER_FIRE_PUSH)                  \
    HEARD(SERVER_FRIEND_AGREE_PUSH)          \
    HEARD(SERVER_FRIEND_REQ_ERROR)           \
    HEARD(SERVER_GAME_ALREADY_OVER)          \
    HEARD(SERVER_GAME_END_PUSH)              \
    HEARD(SERVER_GAME_INFO)                  \
    HEARD(SERVER_GAME_SETTLEMENT)            \
    HEARD(SERVER_HP_RECOVER)                 \
    HEARD(SERVER_KPI_PUSH)                   \
    HEARD(SERVER_LEAVE_PLOT_AWS)             \
    HEARD(SERVER_LEAVE_TEAM_AWS)             \
    HEARD(SERVER_LEAVE_TEAM_PUSH)            \
    HEARD(SERVER_MATCH_CANCEL_AWS)           \
    HEARD(SERVER_MATCH_CANCEL_PUSH)          \
    HEARD(SERVER_MATCH_GAME_AWS)             \
    HEARD(SERVER_MATCH_LEADER_READY_PUSH)    \
    HEARD(SERVER_MATCH_READY_AWS)            \
    HEARD(SERVER_MATCH_READY_PUSH)           \
    HEARD(SERVER_MATCH_RECV_FRIEND_AWS)      \
    HEARD(SERVER_MATCH_REQUEST_FRIEND_AWS)   \
    HEARD(SERVER_MATCH_REQUEST_FRIEND_PUSH)  \
    HEARD(SERVER_MATCH_TEAM_ADD_PUSH)        \
    HEARD(SERVER_MATCH_TEAM_INFO_PUSH)       \
    HEARD(SERVER_MONSTER_DEATH_PUSH)         \
    HEARD(SERVER_MONSTER_PUSH)               \
    HEARD(SERVER_PICK_PROP_PUSH)             \
    HEARD(SERVER_PROP_LIST_PUSH)             \
    HEARD(SERVER_RELIVE_PUSH)                \
    HEARD(SERVER_REQUEST_FRIEND_STATUS_AWS)  \
    HEARD(SERVER_REQUEST_NEARBY_FRIENDS_AWS) \
    HEARD(SERVER_TRACE_TEST)                 \
    HEARD(SERVER_WARNING_PUSH)               \
    HEARD(SFPID_CHAT_AWS)                    \
    HEARD(SFPID_GATE_INFO_PUSH)              \
    HEARD(SFPID_LOGIN_AWS)                   \
    HEARD(SFPID_STATE_MOVE_CORRECT_PUSH)     \
    HEARD(SFPID_STATE_MOVE_PUSH)             \
    HEARD(SFPID_TICK_SYNC_AWS)

using Parse = bool (*)(const std::uint8_t* body, int length);

// The parsers are filled once, when the handlers are registered; what was heard belongs to one
// input and is cleared before the next is sent.
struct Handled {
    std::map<short, Parse> parsers;
    std::vector<short> heard;
};

Handled& handled() {
    static Handled instance;
    return instance;
}

// Tells whether a handler should hear this body. An empty one is accepted without a parse;
// otherwise broken bytes or a missing required field make it false.
template <class Message>
bool ParseAs(const std::uint8_t* body, int length) {
    Message message;
    return length == 0 || message.ParseFromArray(body, length);
}

template <class Message>
void Handle(game::Connection& connection, short id) {
    // Parser and handler come from the same Message, so both sides of the comparison judge an id
    // by one type.
    handled().parsers[id] = ParseAs<Message>;
    const auto hear = [id](tcore::ICore*, ISession*, const Message& message) {
        // As a handler reads its message: every field, which must be whole.
        if (!message.IsInitialized() || message.ByteSizeLong() > kReceiveBufferSize) std::abort();
        handled().heard.push_back(id);
    };
    connection.Register<Message>(id, {hear, &handled(), "Fuzz::Hear"});
}

// Made at the first input and kept for the whole process, so the handlers are registered once.
// HEARD(SFPID_CHAT_AWS) takes both the type oSFPID_CHAT_AWS and the id SFPID_CHAT_AWS from one
// name.
game::Connection& connection() {
    static game::Connection* const instance = [] {
        auto* made = new game::Connection;
        made->Initialize(nullptr);
#define HEARD(id) Handle<o##id>(*made, id);
        EVERY_HANDLED_MESSAGE
#undef HEARD
        return made;
    }();
    return *instance;
}

std::uint32_t ReadLittleEndian(const std::uint8_t* bytes, int size) {
    std::uint32_t value = 0;
    // Widened before the shift, so a byte of 0x80 moved by 24 bits stays unsigned. The bytes 06 01
    // give 6 + 256 = 262.
    for (int i = 0; i < size; ++i) value |= std::uint32_t{bytes[i]} << (8 * i);
    return value;
}

/// What the handlers should hear: the frames, in order, up to a broken length or a receive buffer that overflows.
std::vector<short> Expected(const std::uint8_t* data, std::size_t size, std::size_t readSize) {
    std::vector<short> heard;
    std::vector<std::uint8_t> buffer;
    for (std::size_t start = 0; start < size; start += readSize) {
        const std::size_t count = std::min(readSize, size - start);
        // A read that does not fit is refused whole. With reads of 4096, a first frame that claims
        // 200000 bytes is held for 32 reads, 131072 bytes, and the 33rd ends the stream.
        if (buffer.size() + count > kReceiveBufferSize) return heard;
        buffer.insert(buffer.end(), data + start, data + start + count);
        std::size_t used = 0;
        while (buffer.size() - used >= kHeaderSize) {
            const std::uint8_t* frame = buffer.data() + used;
            const std::uint32_t length = ReadLittleEndian(frame, 4);
            // A length below the header's own ends the stream for good; a 0 would also leave
            // `used` where it is and loop forever.
            if (length < kHeaderSize) return heard;
            if (length > buffer.size() - used) break;
            const auto id = static_cast<short>(ReadLittleEndian(frame + 4, 2));
            const auto parser = handled().parsers.find(id);
            // An unknown id or a refused body costs only its own frame, since `used` moves on
            // either way. The length is within the buffer by now, so it fits an int.
            if (parser != handled().parsers.end() && parser->second(frame + kHeaderSize, int(length) - kHeaderSize)) {
                heard.push_back(id);
            }
            used += length;
        }
        buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(used));
    }
    return heard;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Each text that is not UTF-8 would be a line.
    google::protobuf::SetLogHandler(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    game::Connection& module = connection();
    const std::size_t readSize = kReadSizes[data[0] % std::size(kReadSizes)];
    ++data;
    --size;

    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) std::abort();
    // Writer and reader share one thread, so a read that waited for more bytes would never return.
    fcntl(ends[0], F_SETFL, O_NONBLOCK);
    game::Session session(module, eSession_Battle);
    tcore::Pipe pipe(ends[0], &session, kSendBufferSize, kReceiveBufferSize);
    session.pipe = &pipe;

    handled().heard.clear();
    for (std::size_t start = 0; start < size && !pipe.IsClosed(); start += readSize) {
        const std::size_t count = std::min(readSize, size - start);
        // One write for each OnRecv, so that the pipe is given the same pieces as Expected cuts. A
        // short write would shift them, and ends the run.
        if (write(ends[1], data + start, count) != static_cast<ssize_t>(count)) std::abort();
        if (!pipe.OnRecv()) break;
    }
    // Pipe and session point at each other. The pipe, made last, is destroyed first, so the
    // session lets go of it here.
    session.pipe = nullptr;
    close(ends[1]);

    // Order and repeats count: a frame that is lost, heard twice, or heard after the stream broke
    // makes the lists differ.
    if (handled().heard != Expected(data, size, readSize)) std::abort();
    return 0;
}
