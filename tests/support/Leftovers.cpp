#include "tests/support/Leftovers.h"

#include <gtest/gtest.h>

#include "tests/drive/TakeDown.h"

namespace test {
namespace {

/// Looks after every case of the program, including those without a fixture of the game.
class LeftoversWatch final : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        const std::vector<std::string> left = drive::Leftovers();
        for (const std::string& what : left) ADD_FAILURE() << what;
        if (!left.empty()) drive::EndTheGame();
    }
};

[[maybe_unused]] const bool kWatched = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new LeftoversWatch);
    return true;
}();

}  // namespace

void ExpectNothingLeft() {
    for (const std::string& what : drive::Leftovers()) ADD_FAILURE() << what;
}

}  // namespace test
