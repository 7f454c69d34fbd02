// From the battle information to a running battle.

#include <utility>

#include "Module/Common/BattleObjects.h"
#include "Module/Game/Game.h"
#include "Module/Game/Players.h"
#include "Module/Game/Preload.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IConnection.h"
#include "Module/Interface/IGameData.h"
#include "Module/Interface/IMap.h"
#include "Module/Interface/IMinimap.h"
#include "Module/Interface/IOther.h"
#include "Module/UI/Common/Scenes.h"
#include "Proto/Game.pb.h"
#include "Public/Numbers.h"
#include "engine/io/Files.h"

namespace game {
namespace {

tcore::IPipe* BattlePipe() {
    const ISession* session = g_connection->QuerySession(eSession_Battle);
    return session ? session->pipe : nullptr;
}

engine::Ref<engine::TileMap> LoadMap(int index) {
    const IMapHandle* handle = g_map->QueryMap(index);
    if (!handle) return nullptr;
    return handle->CreateTileMap();
}

void CreateBattle(const oSERVER_GAME_INFO& info) {
    IObject* battle = g_dccenter->CreateObjectByID(dc::battle::kKind, info.battle_id());
    if (!TCHECK(battle)) return;
    battle->SetAttrInt64(dc::battle::start_time, info.start_time());
    battle->SetAttrInt64(dc::battle::end_time, info.end_time());
    battle->SetAttrInt64(dc::battle::mapid, info.mapid());
    battle->SetAttrInt64(dc::battle::map_index, info.map_index());
}

void PlayOpening(int mapIndex) {
    g_core->PlayEffect("audio/game_start.mp3");
    const oMapConfig* config = g_config->GetAllMapInfo().Find(mapIndex);
    if (TCHECK(config)) g_other->PlayBGM(engine::files().fullPath("audio/" + config->bgm).c_str(), 1);
}

void CreatePlayers(const oSERVER_GAME_INFO& info) {
    for (const oObject& snapshot : info.player()) CreatePlayer(snapshot.id(), snapshot);
    // Sides are known only once the host exists, which may come last.
    for (const oObject& snapshot : info.player()) {
        IObject* tank = FindTank(snapshot.id());
        if (!TCHECK(tank)) continue;
        ShowOnMinimap(tank);
        ShowSide(tank);
    }
}

void EquipHost(const oSERVER_GAME_INFO& info) {
    const IObject* host = Host();
    if (!TCHECK(host)) return;
    if (ITable* skills = host->FindTable(dc::player::kSkillTable)) {
        for (const SkillInfo& known : info.skill_list()) TCHECK(skills->AddRowKeyInt64(known.skill_id()));
    }
    g_gamedata->SetEnergy(host->GetAttrInt(dc::player::cur_energy));
    TCHECK(host->GetAttrInt64(dc::player::max_energy) != 0);
}

}  // namespace

void Game::OnSERVER_GAME_INFO(tcore::ICore* core, ISession* session, const oSERVER_GAME_INFO& info) {
    // A battle lives on its own connection, which brings its pushes and its end. Begun from another one it would show
    // a battle that nothing ever moves or ends.
    if (session->GetTag() != eSession_Battle) return;
    core->KillTimer(this, kBattleWaitTimer);
    CleanWar();
    g_dccenter->CleanupObject();
    if (!TCHECK(info.code() == ERROR_NO_ERROR)) return;

    g_gamedata->SetWarInfo(info);
    PreLoadBattle(info);
    CurrentLayer()->Loaded();
    // What the server sends from now on is about objects that exist only once the scene is entered.
    if (tcore::IPipe* pipe = BattlePipe()) pipe->Cache();
    if (const auto mode = static_cast<std::size_t>(info.type()); mode < kBattleScenes.size()) {
        m_battleIsLoading = true;
        core->ReplaceScene(kBattleScenes[mode]);
    }
    TrackScene();
}

void Game::on_scene_enter(tcore::ICore* core, tcore::ISceneLayer* layer) {
    m_battleIsLoading = false;
    m_battleIsEnded = false;
    StartClockSync(kSlowBattleSyncTimer);
    const oSERVER_GAME_INFO& info = g_gamedata->GetWarInfo();
    const auto map = LoadMap(info.map_index());
    if (!TCHECK(map)) return;
    layer->SetMap(map);
    if (engine::Node* canopy = map->layer("decoration2")) canopy->setLocalZ(tools::ToInt(map->size().height));

    // The battle that is entered is the one already joined: a retry of its lost connection goes on.
    m_battleId = info.battle_id();
    CreateBattle(info);
    PlayOpening(info.map_index());
    core->PushEvent(EVENT_WAR_START);
    if (!InScene("bosswar")) g_minimap->InitMinimap();
    CreatePlayers(info);
    for (const int cell : info.grids()) g_map->DestoryGridMap(cell, map);
    EquipHost(info);

    StartClockSync(kBattleSyncTimer);
    if (tcore::IPipe* pipe = BattlePipe()) pipe->Load();
}

}  // namespace game
