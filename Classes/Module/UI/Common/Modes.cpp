#include "Module/UI/Common/Modes.h"

#include "Module/Common/BattleObjects.h"
#include "Module/Interface/IConnection.h"
#include "Module/Interface/IGame.h"
#include "Module/Interface/IGameData.h"
#include "Module/Interface/ITeach.h"
#include "Module/Interface/IUI.h"
#include "Module/Interface/IUIExpedition.h"
#include "Module/UI/Common/Money.h"
#include "Module/UI/Common/Notices.h"
#include "Module/UI/Common/Scenes.h"
#include "Proto/Game.pb.h"
#include "Proto/ProtocolID.pb.h"
#include "Public/Tools.h"
#include "engine/io/Settings.h"
#include "engine/scene/Action.h"

namespace game {
namespace {

constexpr int kFirstChipPlan = 1;
/// How long the player waits for the gate's answer to what he asked. A gate that drops the message, as one that has
/// refused the login does, never answers it.
constexpr float kMostGateWaitSeconds = 30;
/// The action of that wait on the layer, which ends with the scene.
constexpr int kGateWaitAction = 0x6a7e;

struct Mode {
    eMatchType type;
    const char* guideSetting;
    eCoreEvent startEvent;
};

constexpr Mode kModes[] = {
    {single, "guide_single", EVENT_MATCH_REQ_CREATE_TEAM},
    {team, "guide_team", EVENT_MATCH_REQ_CREATE_TEAM},
    {expedition, "guide_expedition", EVENT_EXPEDITION_REQ_CREATE_TEAM},
    {boss, "guide_boss", EVENT_BOSS_REQ_CREATE_TEAM},
    {plot, "guide_plot", EVENT_PLOT_REQ_CREATE_TEAM},
};

const Mode* FindMode(eMatchType type) {
    const Mode* found = std::ranges::find(kModes, type, &Mode::type);
    return found == std::end(kModes) ? nullptr : found;
}

}  // namespace

void BindModeButtons(tcore::ISceneLayer* layer, eMatchType type) {
    BindBackToLobby(layer);
    BindMoneyButtons(layer);
    BindButton(layer, "btn_rule", {[type] { g_ui->CreateRuleLay(type); }, nullptr, "IUI::CreateRuleLay"});
}

bool RequireMode(eMatchType type) {
    const auto& openingLevels = g_gamedata->GetGameInfo();
    const auto opening = openingLevels.find(type);
    if (opening == openingLevels.end()) return false;
    if (g_gamedata->GetAccountInfo().level >= opening->second) return true;
    ShowNotice(tools::Format("Unlock this mode after account reaches %d level", opening->second));
    return false;
}

const char* GuideSetting(eMatchType type) {
    const Mode* mode = FindMode(type);
    return mode ? mode->guideSetting : nullptr;
}

void PushModeStart(eMatchType type) {
    if (const Mode* mode = FindMode(type)) g_core->PushEvent(mode->startEvent);
}

void StartModeAfterGuide(eMatchType type) {
    const char* setting = GuideSetting(type);
    if (setting && engine::settings().flag(setting)) return PushModeStart(type);
    g_teach->ShowNewbieGuide(type);
}

bool SendAndWait(const std::string& waitingText, short id, const google::protobuf::Message& message) {
    ISession* gate = g_connection->QuerySession(eSession_Gate);
    if (!gate) return false;
    tcore::ISceneLayer* layer = CurrentLayer();
    layer->Loading(waitingText);
    gate->SendProto(id, message);

    using namespace engine::action;
    layer->stopActions(kGateWaitAction);
    // A web request still out has its own wait and its own answer; only the gate's wait, begun by hand, gives up.
    const auto giveUp = [] {
        if (!CurrentLayer()->IsLoadingByHand()) return;
        EndEveryWait();
        ShowNetworkWarning();
    };
    // The bound is this wait's alone: once it has ended, by its answer or by the layer, a wait begun by hand later
    // on the same layer has a bound of its own or none.
    const auto endWithTheWait = [layer](engine::Node& bounded, float) {
        if (!layer->IsLoadingByHand()) bounded.stopActions(kGateWaitAction);
    };
    layer->runAction(sequence({tween(kMostGateWaitSeconds, endWithTheWait), call(giveUp)}), kGateWaitAction);
    return true;
}

void LeaveTeam() {
    SendAndWait("Leave the room", CLIENT_LEAVE_TEAM_REQ, oCLIENT_LEAVE_TEAM_REQ());
}

void RequestTeam(eMatchType type, const std::string& waitingText, int level) {
    const SelectedTankInfo& selected = g_gamedata->GetSelectedTankInfo();
    oCLIENT_CREATE_TEAM_REQ request;
    request.set_match_type(type);
    request.set_tank_id(selected.tank_id);
    request.set_skin_id(selected.skin_id);
    request.set_plan_id(kFirstChipPlan);
    request.set_id(level);
    if (!SendAndWait(waitingText, CLIENT_CREATE_TEAM_REQ, request)) ShowNetworkWarning();
}

bool ConnectBattle(long long matchId, const std::string& ip, int port) {
    // The battle on screen is the one the player fights. Another that a server names meanwhile would take him out of
    // it, to an address that may lead nowhere, and leave him in a battle that goes on without him.
    if (std::ranges::any_of(kBattleScenes, InScene)) return false;
    // The connection closes before the new one can report itself, and being closed by the game, is not joined again.
    if (ISession* up = g_connection->QuerySession(eSession_Battle)) {
        up->client_closed = 1;
        up->Close();
    }
    g_game->SetBattleID(matchId);
    g_connection->Connect(ip.c_str(), port, eSession_Battle);
    return true;
}

void ShowExpeditionReset() {
    ShowNotice("Expedition levels have been reset, please return to challenge again", [] {
        g_gamedata->GetAccountInfo().flags.reopen_expedition = true;
        g_uiexpedition->request_expedition_completion();
    });
}

}  // namespace game
