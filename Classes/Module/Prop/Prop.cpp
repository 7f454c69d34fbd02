/*
 * Mirrors the server's pick-ups as objects, each with a row in the battle's prop table and, if its
 * config has a resource, a view on the map. Single and listed pushes both go through CreateProp. A
 * pick-up push ends in FinishPickUp and the end of the war in on_war_end, and both use Release.
 * The rows are how on_war_end finds what is left.
 */
#include "Module/Prop/Prop.h"

#include "API/ICore.h"
#include "Module/Common/Analytics.h"
#include "Module/Common/BattleObjects.h"
#include "Module/Common/MapEffects.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IConnection.h"
#include "Module/Interface/IGame.h"
#include "Module/Interface/IGameData.h"
#include "Module/Interface/IResource.h"
#include "Proto/Game.pb.h"
#include "Proto/ProtocolID.pb.h"

namespace game {
namespace {

constexpr std::pair<int, const char*> kPickUpEvents[] = {{eMatchType::single, "chaoswar_prop_taketimes"},
                                                         {eMatchType::team, "teamwar_prop_taketimes"},
                                                         {eMatchType::boss, "bosswar_prop_taketimes"}};

IObject* FindProp(long long id) {
    return FindOfKind(id, dc::prop::kKind);
}

// Counts nothing without a battle or when the war's type isn't in the table above.
void TrackOwnPickUp() {
    const IObject* battle = g_game->GetBattle();
    for (const auto& [type, event] : kPickUpEvents) {
        if (battle && type == g_gamedata->GetWarInfo().type()) TrackFor(battle->GetID(), event);
    }
}

void Release(IObject* item) {
    RemoveView(item);
    g_dccenter->Recove(item);
}

// Release comes last, because the config, the position and the row are all looked up through the
// item. Without a config or an effect, the row and the object still go.
void FinishPickUp(IObject* item) {
    const oProp* config = g_config->GetAllPropConfig().Find(item->GetAttrInt64(dc::prop::config_id));
    if (config && config->effect != kNoResource) {
        ShowEffectOnce(config->effect, PositionOf(item));
        PlayEffectAt(config->sound, PositionOf(item));
    }
    ITable* items = BattleTable(dc::battle::kPropTable);
    if (const IRow* row = TCHECK(items) ? items->FindRow(item->GetID()) : nullptr) items->DelRowBySwap(*row);
    Release(item);
}

}  // namespace

bool Prop::Initialize(tcore::ICore*) {
    g_prop = this;
    return true;
}

bool Prop::Launch(tcore::ICore* core) {
    g_connection->Register(SERVER_PICK_PROP_PUSH, HANDLER(Prop::OnSERVER_PICK_PROP_PUSH));
    g_connection->Register(SERVER_CREATE_PROP_PUSH, HANDLER(Prop::OnSERVER_CREATE_PROP_PUSH));
    g_connection->Register(SERVER_PROP_LIST_PUSH, HANDLER(Prop::OnSERVER_PROP_LIST_PUSH));
    core->RegisterEvent(EVENT_WAR_END, HANDLER(Prop::on_war_end));
    return true;
}

void Prop::OnSERVER_CREATE_PROP_PUSH(tcore::ICore*, ISession*, const oSERVER_CREATE_PROP_PUSH& push) {
    CreateProp(push.prop_info());
}

void Prop::OnSERVER_PROP_LIST_PUSH(tcore::ICore*, ISession*, const oSERVER_PROP_LIST_PUSH& push) {
    for (const oPropInfo& info : push.prop_list()) CreateProp(info);
}

void Prop::CreateProp(const oPropInfo& info) {
    // The table comes first, since nothing would ever release an object that it does not list.
    ITable* items = BattleTable(dc::battle::kPropTable);
    IObject* item = TCHECK(items) ? g_dccenter->CreateObjectByID(dc::prop::kKind, info.id()) : nullptr;
    if (!item) return;
    item->SetAttrInt64(dc::prop::config_id, info.config_id());
    item->SetAttrInt64(dc::prop::battleid, items->GetHost()->GetID());
    SetPosition(item, ToPoint(info.pos()));
    items->AddRowKeyInt64(info.id());

    const oProp* config = g_config->GetAllPropConfig().GetPropConfig(info.config_id());
    // An item without a config or resource stays invisible but keeps its object and row, so it can
    // still be picked up and released.
    if (!config || config->res == kNoResource) return;
    const engine::Ref<engine::Node> view = g_resource->Load(config->res).node;
    ShowOnMap(view, PositionOf(item));
    item->SetViewNode(view);
}

// The event goes out even for an id that is unknown here, and before FinishPickUp releases the
// item, so that NoviceBattle can still look it up.
void Prop::OnSERVER_PICK_PROP_PUSH(tcore::ICore* core, ISession*, const oSERVER_PICK_PROP_PUSH& push) {
    if (push.player_id() == HostId()) TrackOwnPickUp();
    core->PushEvent(EVENT_PICKUP_PROP, push);
    if (IObject* item = FindProp(push.prop_id())) FinishPickUp(item);
}

// Takes the table from the battle it is handed, not from the current one. Ids whose object is gone
// are skipped, and their rows go with ClearRows.
void Prop::on_war_end(tcore::ICore*, IObject* battle) {
    ITable* items = battle ? battle->FindTable(dc::battle::kPropTable) : nullptr;
    if (!items) return;
    for (const long long id : items->CopyColumn(dc::kKeyColumn)) {
        if (IObject* item = FindProp(id)) Release(item);
    }
    items->ClearRows();
}

}  // namespace game
