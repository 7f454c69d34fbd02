#include "tests/drive/Lobby.h"

#include <algorithm>
#include <climits>

#include "Module/Interface/INovice.h"
#include "engine/io/Settings.h"
#include "tests/drive/Sight.h"

namespace drive {
namespace {

constexpr int kMostRounds = 40;
constexpr std::string_view kClosingButtons[] = {"pnl_endreward/btn_continue", "btn_close_first_charge", "btn_close"};

}  // namespace

void SkipLobbyGuide() {
    for (const char* scene : game::kGuidedScenes)
        engine::settings().setInteger(game::GuideProgressSetting(scene), INT_MAX);
}

void EnterLobby(Driver& driver, std::string_view name) {
    driver.Scene("login");
    driver.Tap("btn_tourist_login");
    driver.Until("the name entry or the lobby",
                 [] { return FindInSight("pnl_name_input") || FindInSight("pnl_main"); });
    if (FindInSight("pnl_name_input")) {
        driver.Type("pnl_name_input", name);
        driver.Tap("btn_confirm");
    }
    driver.Scene("main");
}

void SettleLobby(Driver& driver) {
    // The season's pop-up shows its button only after its animation.
    const auto settled = [] {
        return !FindInSight("pnl_action_info_reset") && std::ranges::none_of(kClosingButtons, FindInSight);
    };
    for (int round = 0; round < kMostRounds; ++round) {
        driver.Scene("main");
        if (settled()) return;
        // One pop-up may lie over another.
        const auto closes = [&driver](std::string_view button) { return FindInSight(button) && driver.Try(button); };
        if (std::ranges::none_of(kClosingButtons, closes)) driver.Wait(std::chrono::milliseconds(500));
    }
    driver.Until("a lobby without pop-ups", settled);
}

void LogIn(Driver& driver, std::string_view name) {
    driver.Scene("login");
    SkipLobbyGuide();
    EnterLobby(driver, name);
    SettleLobby(driver);
}

}  // namespace drive
