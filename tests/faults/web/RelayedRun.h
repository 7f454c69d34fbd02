#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "server/Options.h"
#include "tests/drive/GameRun.h"
#include "tests/faults/web/WebRelay.h"
#include "tests/support/Surroundings.h"

namespace faults {

/// The real game behind a web relay, in folders of its own, with the checks that every spoiled reply is followed by.
class RelayedRun {
public:
    /// `beforeBoot` may tell the relay what to spoil before the game asks for anything.
    explicit RelayedRun(server::Preset preset, const std::function<void(WebRelay&)>& beforeBoot = {});

    drive::GameRun& Run() { return m_run; }
    drive::Driver& Player() { return m_run.Player(); }
    WebRelay& Relay() { return *m_relay; }

    /// Nothing was written outside the data folder: not in the home, the temporary or the working folder.
    void ExpectNothingOutside(const std::string& after) const;
    /// No check of the game has failed since `before` of them had, but those that hostile replies are meant to fail.
    void ExpectNoNewFailedChecks(std::size_t before, const std::string& after) const;
    /// No login or session token that went to the game lies in the clear in its folder, its logs included. When
    /// `loggedIn`, the game must have been given one, or the scan would look for nothing.
    void ExpectNoTokenInTheClear(bool loggedIn = true) const;

private:
    struct Moment {
        std::chrono::steady_clock::time_point real;
        long long gameMicros;
    };
    void KeepPace();

    test::Surroundings m_outside;
    std::optional<WebRelay> m_relay;
    /// When the relay began to hold a request in silence, with none let go since.
    std::optional<Moment> m_silenceBegan;
    drive::GameRun m_run;
};

}  // namespace faults
