#include "tests/faults/web/RelayedRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <thread>

#include "engine/base/Clock.h"

namespace faults {
namespace {

/// Failed checks that a reply is meant to give when it names a tank, head board, rank, level or picture that no table
/// knows (or none): the game shows nothing for it and goes on. And a head board that a spoiled reply called bought,
/// which the server then refuses to put on.
constexpr std::string_view kExpectedChecks[] = {
    ": cant find role : ",    ": cant find head board : ", "ShowRankBadge: cant find rank : ",
    "SelectDefaultSkin: wtf", "FindRecord: wtf",           "GetAccountTotalExp: wtf",
    "OnPutOn: impossible"};

bool Expected(std::string_view failedCheck) {
    return std::ranges::any_of(kExpectedChecks, [failedCheck](std::string_view check) {
        return failedCheck.find(check) != std::string_view::npos;
    });
}

}  // namespace

RelayedRun::RelayedRun(server::Preset preset, const std::function<void(WebRelay&)>& beforeBoot)
    : m_run({.data = m_outside.Data(),
             .route =
                 [this, &beforeBoot](const std::string& server) {
                     WebRelay& relay = m_relay.emplace(server);
                     if (beforeBoot) beforeBoot(relay);
                     return relay.UpdateUrl();
                 },
             .server = {.preset = preset},
             .pump = [this] { KeepPace(); },
             .heldWork = [this] { return m_relay ? m_relay->Silent() : 0; }}) {}

/// The game's HTTP time-out runs on the system's clock, not on the stepped one. While the relay holds a request in
/// silence, the driver does not wait for it, and game time passes no faster than the system's: the silence then lasts
/// as long in the game as it would for a player, and what waits in game time does not give up before the game does.
void RelayedRun::KeepPace() {
    if (!m_relay || m_relay->Silent() == 0) return m_silenceBegan.reset();
    const auto real = std::chrono::steady_clock::now();
    const long long game = engine::wallClockMicros();
    if (!m_silenceBegan) m_silenceBegan = Moment{real, game};
    const auto ahead = std::chrono::microseconds(game - m_silenceBegan->gameMicros) - (real - m_silenceBegan->real);
    if (ahead > std::chrono::microseconds::zero()) std::this_thread::sleep_for(ahead);
}

void RelayedRun::ExpectNothingOutside(const std::string& after) const {
    for (const std::string& entry : m_outside.WrittenOutside())
        ADD_FAILURE() << entry << " was written outside the data folder after " << after;
}

void RelayedRun::ExpectNoNewFailedChecks(std::size_t before, const std::string& after) const {
    const std::vector<std::string> failed = m_run.FailedChecks();
    for (std::size_t i = before; i < failed.size(); ++i)
        if (!Expected(failed[i])) ADD_FAILURE() << "a failed check after " << after << ": " << failed[i];
}

void RelayedRun::ExpectNoTokenInTheClear(bool loggedIn) const {
    std::set<std::string> tokens = m_relay->Tokens();
    for (std::string& token : m_run.TokensHeld()) tokens.insert(std::move(token));
    if (loggedIn) {
        ASSERT_FALSE(tokens.empty());
    }
    for (const std::string& file : test::TokensInTheClear(m_outside.Data(), {tokens.begin(), tokens.end()}))
        ADD_FAILURE() << "a token in " << std::filesystem::path(file).filename();
}

}  // namespace faults
