#include "tests/faults/web/RelayedRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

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
             .server = {.preset = preset}}) {}

void RelayedRun::ExpectNothingOutside(const std::string& after) const {
    for (const std::string& entry : m_outside.WrittenOutside())
        ADD_FAILURE() << entry << " was written outside the data folder after " << after;
}

void RelayedRun::ExpectNoNewFailedChecks(std::size_t before, const std::string& after) const {
    const std::vector<std::string> failed = m_run.FailedChecks();
    for (std::size_t i = before; i < failed.size(); ++i)
        if (!Expected(failed[i])) ADD_FAILURE() << "a failed check after " << after << ": " << failed[i];
}

void RelayedRun::ExpectNoTokenInTheClear() const {
    const std::set<std::string> tokens = m_relay->Tokens();
    ASSERT_FALSE(tokens.empty());
    for (const std::string& file : test::TokensInTheClear(m_outside.Data(), {tokens.begin(), tokens.end()}))
        ADD_FAILURE() << "a token in " << std::filesystem::path(file).filename();
}

}  // namespace faults
