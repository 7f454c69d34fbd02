#include "tests/drive/Lobby.h"

#include <algorithm>
#include <climits>

#include "Module/Interface/INovice.h"
#include "engine/io/Settings.h"
#include "tests/drive/Sight.h"

namespace drive {
namespace {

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
    while (true) {
        driver.Scene("main");
        // The season's pop-up shows its button only after its animation.
        if (FindInSight("pnl_action_info_reset")) {
            driver.Tap("pnl_info/btn_close");
            continue;
        }
        const auto* button = std::ranges::find_if(kClosingButtons, FindInSight);
        if (button == std::end(kClosingButtons)) return;
        driver.Tap(*button);
    }
}

void LogIn(Driver& driver, std::string_view name) {
    driver.Scene("login");
    SkipLobbyGuide();
    EnterLobby(driver, name);
    SettleLobby(driver);
}

}  // namespace drive
