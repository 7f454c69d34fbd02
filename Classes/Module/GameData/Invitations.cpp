/*
 * Receives invitations from friends, asks the player about them and answers the server on
 * acceptance. A push is kept in m_pending, which holds one invitation at a time, and is offered at
 * once unless the current scene is a busy one. A waiting invitation is offered when
 * EVENT_CHECK_INVITE_REQUEST comes. Accepting takes it out of m_pending and sends the reply with
 * the selected tank and skin.
 */
#include "Module/GameData/Invitations.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "Module/Interface/IConfig.h"
#include "Module/Interface/IGameData.h"
#include "Proto/Game.pb.h"

namespace game {
namespace {

constexpr int kDefaultPlan = 1;

/// While the player is in one of these, an invitation waits.
constexpr std::string_view kBusyScenes[] = {"invite",  "match",   "chaoswar",     "bosswar",
                                            "teamwar", "plotwar", "expeditionwar"};

/// Nobody is invited to a story level.
constexpr std::pair<eMatchType, const char*> kChallenges[] = {
    {single, "chaos battle field"}, {team, "positioning battle"}, {expedition, "daily expedition"}, {boss, "Boss"}};

/// False when every tank is damaged.
bool SelectUndamagedTank() {
    const AccountTank* tank = g_gamedata->GetAccountTanks().GetExpeditionFirstUndamageTank();
    if (!tank) return false;
    // The tank is set before GetSelectedTankInfo is called, as that call checks the selection and
    // may correct it. The skin is then set outright, because the one chosen for the previous tank
    // would stay if it is still held.
    g_gamedata->SetSelectedTankId(tank->tank_id);
    const oRoleConfig* role = g_config->GetAllRoleInfo().GetRole(tank->tank_id);
    if (TCHECK(role)) g_gamedata->GetSelectedTankInfo().skin_id = role->skin_default;
    return true;
}

}  // namespace

void Invitations::Launch(tcore::ICore* core) {
    // Shown under the account module, which this class serves.
    core->RegisterEvent(EVENT_CHECK_INVITE_REQUEST, tcore::BindHandler<&Invitations::on_check_invite_request>(
                                                        this, "GameData::on_check_invite_request"));
    g_connection->Register(SERVER_MATCH_REQUEST_FRIEND_PUSH,
                           tcore::BindHandler<&Invitations::OnSERVER_MATCH_REQUEST_FRIEND_PUSH>(
                               this, "GameData::OnSERVER_MATCH_REQUEST_FRIEND_PUSH"));
}

void Invitations::OnSERVER_MATCH_REQUEST_FRIEND_PUSH(tcore::ICore* core, ISession*,
                                                     const oSERVER_MATCH_REQUEST_FRIEND_PUSH& push) {
    // Stored even in a busy scene, so that it can be offered later. A newer invitation replaces
    // one still waiting.
    m_pending = Invitation{push.request_id(), push.request_name(), push.type()};
    tcore::ISceneLayer* layer = core->GetCurrentSceneLayer();
    if (layer && std::ranges::count(kBusyScenes, std::string_view(layer->GetSceneName())) == 0) Offer(layer);
}

void Invitations::on_check_invite_request(tcore::ICore* core) {
    tcore::ISceneLayer* layer = core->GetCurrentSceneLayer();
    // The scene's name is not checked here, so whoever pushes the event decides that the moment
    // fits.
    if (layer && m_pending) Offer(layer);
}

void Invitations::Offer(tcore::ISceneLayer* layer) {
    for (const auto& [type, challenge] : kChallenges) {
        // m_pending must hold an invitation here, which both callers ensure. For a type that is
        // not in the table no box appears, and the invitation stays pending.
        if (type != m_pending->type) continue;
        layer->ConfirmBox(
            "Invitation to the game", m_pending->inviterName + " invites you to challenge " + challenge,
            [this] { AcceptRequest(); }, [this] { RefuseRequest(); }, "OK", "cancel");
    }
}

void Invitations::AcceptRequest() {
    // Emptying m_pending first means that an invitation is accepted once at most, and a second
    // call returns below.
    const std::optional<Invitation> invitation = std::exchange(m_pending, std::nullopt);
    if (!invitation) return;
    // Only an expedition picks the tank itself; other types use the player's selection. If every
    // tank is damaged, the invitation is already used up and nothing is sent.
    if (invitation->type == expedition && !SelectUndamagedTank()) {
        return g_core->GetCurrentSceneLayer()->AlertBox(
            "Note", "The tanks you owned have all damaged, expedition disabled", nullptr, "OK");
    }

    // Read after the step above, so that an expedition sends the undamaged tank and its skin.
    const SelectedTankInfo& selected = g_gamedata->GetSelectedTankInfo();
    oCLIENT_MATCH_RECV_FRIEND_REQ request;
    request.set_request_id(invitation->inviterId);
    request.set_tank_id(selected.tank_id);
    request.set_plan_id(kDefaultPlan);
    request.set_type(invitation->type);
    request.set_skin_id(selected.skin_id);
    g_connection->Send(eSession_Gate, CLIENT_MATCH_RECV_FRIEND_REQ, request);
}

}  // namespace game
