#pragma once

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "tests/drive/Driver.h"

namespace test {

/// One end of a line between two games, each in a process of its own.
class Line {
public:
    explicit Line(int socket) : m_socket(socket) {}
    ~Line() { close(m_socket); }

    void Say(const std::string& words) const { send(m_socket, words.data(), words.size(), MSG_NOSIGNAL); }

    std::string Hear() const {
        char words[256];
        const ssize_t length = recv(m_socket, words, sizeof words, 0);
        if (length <= 0) throw drive::Failure("the other game has ended");
        return {words, static_cast<size_t>(length)};
    }

    /// Keeps this game running until the other has come as far.
    void Meet(drive::Driver& player) const {
        constexpr int kFrameMs = 16;
        Say("here");
        for (pollfd line = {m_socket, POLLIN, 0}; poll(&line, 1, kFrameMs) == 0;) player.Step();
        Hear();
    }

private:
    int m_socket;
};

using Play = void (*)(const Line& other);

inline void PlayOrFail(Play play, int socket) {
    try {
        play(Line(socket));
    } catch (const std::exception& failure) {
        ADD_FAILURE() << failure.what();
    }
}

/// Plays `here` in this process and `there` in a second one, and fails the test when either fails.
inline void PlayTwoGames(Play here, Play there) {
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends), 0);
    const pid_t second = fork();
    ASSERT_GE(second, 0);
    if (second == 0) {
        close(ends[0]);
        PlayOrFail(there, ends[1]);
        _exit(testing::Test::HasFailure());
    }
    close(ends[1]);
    PlayOrFail(here, ends[0]);
    int status = 0;
    waitpid(second, &status, 0);
    EXPECT_EQ(status, 0) << "the second game failed";
}

}  // namespace test
