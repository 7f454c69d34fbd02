/*
 * Runs the screen of the chaos battle on top of WarOverlay, which makes the stick and holds the
 * shared handlers. Launch binds the scene, OnInit attaches the pieces, and OnEnter fills them
 * before it starts listening; the listeners end with the scene.
 */
#include "Module/UI/War/UIChaosWar.h"

#include "Module/Interface/IUI.h"
#include "Module/UI/Common/BattleTime.h"
#include "Proto/Common.pb.h"

namespace game {
namespace {

/// Early on, the lead changes with every guard destroyed.
constexpr int kUnpraisedSeconds = 60;

}  // namespace

UIChaosWar::UIChaosWar() : WarOverlay(single, "chaoswar_enter_num", "tank_usetimes_chaoswar") {}

bool UIChaosWar::Initialize(tcore::ICore*) {
    g_uichaoswar = this;
    return true;
}

bool UIChaosWar::Launch(tcore::ICore*) {
    RegisterOverlayScene();
    return true;
}

void UIChaosWar::OnInit(tcore::ISceneLayer* layer) {
    AttachVersusPieces(layer);
}

void UIChaosWar::OnEnter(tcore::ISceneLayer* layer, IObject* host) {
    g_ui->init_rank_view_pnl(layer);
    ShowExperience(host);
    StartBattle(host);
    ListenToVersusEvents();
    Listen(EVENT_CHAOSWAR_HOST_BECOME_FIRST, HANDLER(UIChaosWar::on_chaoswar_host_become_first));
}

void UIChaosWar::on_chaoswar_host_become_first(tcore::ICore* core) {
    // At exactly 60 seconds the sound is still held back, since the comparison is strict.
    if (SecondsOfBattle() > kUnpraisedSeconds) core->PlayEffect("audio/chaos_congratulation.mp3");
}

}  // namespace game
