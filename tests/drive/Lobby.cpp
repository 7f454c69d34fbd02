#include "tests/drive/Lobby.h"

#include <algorithm>
#include <climits>

#include "Module/Interface/INovice.h"
#include "Module/UI/Common/Scenes.h"
#include "engine/io/Settings.h"
#include "engine/ui/Button.h"
#include "tests/drive/Pilot.h"
#include "tests/drive/Sight.h"

namespace drive {
namespace {

constexpr int kMostRounds = 40;
constexpr std::string_view kClosingButtons[] = {"pnl_endreward/btn_continue", "btn_close_first_charge", "btn_close"};
/// The buttons that lead out of a screen, in the order in which a player would try them.
constexpr std::string_view kWaysOut[] = {"btn_no", "btn_yes", "btn_right", "btn_close", "btn_back", "btn_quit"};
constexpr std::chrono::milliseconds kLookAround{500};

/// Taps the first button in sight whose name says that it closes something, leads back or only confirms, such as
/// "btn_gold_convert_close", "btn_mail_content_back" or the "Great!" of a new tank; false when there is none.
bool CloseAnything(Driver& driver) {
    for (const Sighting& sighting : LookAround()) {
        const std::string_view name = std::string_view(sighting.path).substr(sighting.path.rfind('/') + 1);
        const bool closes =
            name.starts_with("btn_") && (name.find("close") != std::string_view::npos ||
                                         name.find("back") != std::string_view::npos || name == "btn_confirm");
        // By its whole path, for another of that name may lie under it.
        if (closes && driver.Try(std::string_view(sighting.path).substr(1))) return true;
    }
    return false;
}

/// A member who is ready leaves the match room only once he has taken his readiness back, by the button that says so.
bool TakeBackReadiness(Driver& driver) {
    constexpr std::string_view kMatchButton = "pnl_btn/btn_match";
    const auto* button = dynamic_cast<const engine::Button*>(FindInSight(kMatchButton));
    return game::InScene("match") && button && button->title() == "The preparation is canceled" &&
           driver.Try(kMatchButton);
}

/// A mode's guide is left only by starting the mode from its last page, which the player reaches page by page.
bool LeaveGuide(Driver& driver) {
    constexpr std::string_view kGuideWays[] = {"pnl_guide_complete/btn_start", "pnl_guide/pnl_btn/btn_arrow_right"};
    return std::ranges::any_of(kGuideWays,
                               [&driver](std::string_view way) { return FindInSight(way) && driver.Try(way); });
}

/// One step of the login, from wherever it stands: the game may also go on by itself with an account it keeps.
void LogInAgain(Driver& driver) {
    SkipLobbyGuide();
    if (FindInSight("pnl_name_input")) {
        // A name that the account before may have taken.
        driver.Try("btn_rand_name");
        driver.Try("btn_confirm");
    } else {
        driver.Try("btn_tourist_login");
    }
}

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

void ReturnToLobby(Driver& driver, std::chrono::milliseconds limit) {
    const auto open = [](std::string_view way) { return FindInSight(way) != nullptr; };
    const auto inLobby = [&open] {
        return game::InScene("main") && !game::CurrentLayer()->IsLoading() && std::ranges::none_of(kWaysOut, open);
    };
    for (auto waited = std::chrono::milliseconds(); waited < limit && !inLobby(); waited += kLookAround) {
        // Two boxes of one kind may lie one over the other, and only the front one's button can be touched.
        const auto leads = [&driver, &open](std::string_view way) {
            return open(way) && (driver.Try(way) || driver.Try(std::string(way) + "@2"));
        };
        if (std::ranges::none_of(kContinueButtons, leads) && !TakeBackReadiness(driver) && !LeaveGuide(driver) &&
            std::ranges::none_of(kWaysOut, leads)) {
            if (game::InScene("login")) {
                LogInAgain(driver);
            } else {
                CloseAnything(driver);
            }
        }
        driver.Wait(kLookAround);
    }
    driver.Until("the lobby, with nothing in front of it", inLobby);
    SettleLobby(driver);
}

}  // namespace drive
