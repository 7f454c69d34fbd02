/*
 * Asks the server for the counts of waiting tasks, rookie gifts and sign-ins, and shows each lobby
 * dot whose count is above zero; a reply lacking one of them changes no dot.
 */
#include "Module/UI/Main/TipDots.h"

#include "Module/UI/Main/LobbyScene.h"

namespace game {
namespace {

constexpr LobbyRequest kTipDots{56, "/tank/res/get_point", "", kOnlyTokenError};

void ShowDots(const JsonNode& value) {
    JsonFields fields(value);
    const int tasks = fields.Int("task");
    const int gifts = fields.Int("rookie_sign");
    const int signIns = fields.Int("sign");
    if (!fields.Complete()) return;
    ShowInLobby(kTaskDot, tasks > 0);
    ShowInLobby(kGiftDot, gifts > 0);
    ShowInLobby(kSignDot, signIns > 0);
}

}  // namespace

void TipDots::Launch() {
    Register(kTipDots, ShowDots);
}

void TipDots::request_all_tip_dot() {
    Send(kTipDots);
}

}  // namespace game
