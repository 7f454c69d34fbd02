#include "tests/faults/web/RelayedRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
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

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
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
             .server = {.preset = preset}}),
      m_outsideBefore(m_outside.Contents()) {
    // The run's own temporary folder may stand there, empty.
    for (const std::string& entry : m_outsideBefore)
        EXPECT_TRUE(std::filesystem::is_empty(m_outside.Data().parent_path() / entry)) << entry;
}

void RelayedRun::ExpectNothingOutside(const std::string& after) const {
    for (const std::string& entry : m_outside.Contents())
        EXPECT_TRUE(m_outsideBefore.contains(entry)) << entry << " was written outside the data folder after " << after;
}

void RelayedRun::ExpectNoNewFailedChecks(std::size_t before, const std::string& after) const {
    const std::vector<std::string> failed = m_run.FailedChecks();
    for (std::size_t i = before; i < failed.size(); ++i)
        if (!Expected(failed[i])) ADD_FAILURE() << "a failed check after " << after << ": " << failed[i];
}

void RelayedRun::ExpectNoTokenInTheClear() const {
    const std::set<std::string> tokens = m_relay->Tokens();
    ASSERT_FALSE(tokens.empty());
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_outside.Data())) {
        if (!entry.is_regular_file()) continue;
        const std::string content = ReadFile(entry.path());
        for (const std::string& token : tokens)
            EXPECT_EQ(content.find(token), std::string::npos) << "a token in " << entry.path().filename();
    }
}

}  // namespace faults
