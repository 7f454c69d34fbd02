/*
 * Applies the server's buff pushes to tanks. Single and list pushes both pass through AddBuff to
 * Start, which keeps one row per buff id in the tank's buff table and changes the attributes the
 * buff stands for; an end push deletes the row and takes the effect back. Four of the types only
 * move a counter attribute. Callbacks set up when a player is created watch three of these
 * counters and force a state, or hide and reveal the view. Two of the counters also decide whether
 * a tank may move or leave the controlled state.
 */
#include "Module/Buff/Buff.h"

#include "API/ICore.h"
#include "Module/Common/BattleObjects.h"
#include "Module/Common/MapEffects.h"
#include "Module/Interface/IAim.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IConnection.h"
#include "Module/Interface/IFsm.h"
#include "Module/Interface/ITank.h"
#include "Proto/Game.pb.h"
#include "Proto/ProtocolID.pb.h"
#include "Public/Numbers.h"
#include "engine/scene/Action.h"

namespace game {
namespace {

constexpr int kOpaque = 255;
constexpr int kHiddenHostOpacity = 127;
constexpr float kHideSeconds = 0.3f;
constexpr int kHideActionTag = 13;
constexpr int kHiddenZ = -1000;

/// The attribute that counts the active buffs of a type, or null.
const dc::layout* CounterOf(int type) {
    switch (type) {
        case eBuffType::palsy: return &dc::player::ismove;
        case eBuffType::controled: return &dc::player::controled;
        case eBuffType::blind: return &dc::player::blind;
        case eBuffType::hide: return &dc::player::invisible;
        default: return nullptr;
    }
}

// Buffs of one type with different ids add up: two stuns make 2, the first end push leaves 1, and
// the tank stays stunned until the second. Types without a counter are ignored.
void Count(IObject& tank, int type, int change) {
    if (const dc::layout* counter = CounterOf(type)) {
        tank.SetAttrInt64(*counter, static_cast<long long>(tank.GetAttrInt(*counter)) + change);
    }
}

// Changes the attribute by a difference instead of setting it, so that several buffs can
// contribute to the same rate.
void Add(IObject& tank, const dc::layout& attribute, float change) {
    tank.SetAttrFloat(attribute, tools::Finite(tank.GetAttrFloat(attribute) + change));
}

// A buff missing from the configuration counts as none_buff: its row is still kept, but no
// attribute or counter follows it.
int TypeOf(int buffId) {
    const oBuffConfig* config = g_config->GetAllBuffInfo().Find(buffId);
    return TCHECK(config) ? config->buff_type : eBuffType::none_buff;
}

void Start(IObject& tank, ITable& buffs, const oBuff& entry) {
    const int type = TypeOf(entry.buff_id());
    IRow* row = buffs.FindRow(entry.buff_id());
    const bool isNew = !row;
    if (isNew) row = buffs.AddRowKeyInt64(entry.buff_id());
    if (!row) return;
    // Read before the new value overwrites it, because the speed branch needs the difference
    // between the two.
    const float previous = row->GetDataFloat(dc::player::kBuffValueColumn);
    const float value = tools::Finite(entry.buff_value());
    row->SetDataFloat(dc::player::kBuffValueColumn, value);
    row->SetDataInt64(dc::player::kBuffLevelColumn, entry.buff_level());

    if (type == eBuffType::speed) {
        if (value == previous) return;
        // A refresh from 0.2 to 0.5 adds only 0.3. The buff's share of speed_rate thus equals the
        // value in its row, which is what the end push subtracts.
        Add(tank, dc::player::speed_rate, value - previous);
    } else if (type == eBuffType::attack_speed) {
        Add(tank, dc::player::attack_speed, value);
    } else if (type == eBuffType::shiled) {
        // The value is a fraction of the maximum hit points: 2000 with 0.25 gives a shield of 500.
        // It replaces whatever was left of an earlier shield.
        tank.SetAttrFloat(dc::player::hp_shield, tools::Finite(tank.GetAttrFloat(dc::player::hp) * value));
    }

    // However often a buff is pushed, only one end push will find its row.
    if (!isNew) return;
    Count(tank, type, +1);
    if (ITank* view = tank.GetView<ITank>(); TCHECK(view)) view->InsertBuff(entry.buff_id());
}

/// Puts a living tank into `state` when a counter leaves 0, and into none when it comes back.
void FollowCounter(long long id, long long old, long long now, int state) {
    // Only crossings of zero count, so a change from 1 to 2 or back to 1 leaves the state alone.
    if (g_fsm->CurrentState(id) == kStateDeath) return;
    if (old == 0 && now > 0) g_fsm->ForceEnterState(id, state);
    if (old > 0 && now == 0) g_fsm->ForceEnterState(id, eState::unknow);
}

// The host still sees its own tank at half opacity. Other tanks fade out first and sink to
// kHiddenZ only at the end, so that the fade itself stays visible.
void Hide(const IObject& tank, engine::Node& view) {
    if (IsHost(&tank)) {
        view.setOpacity(kHiddenHostOpacity);
    } else {
        const auto sink = [](tcore::ICore*, int, engine::Node* faded, long long) { faded->setLocalZ(kHiddenZ); };
        g_core->RunActionWithEndCallback(kHideActionTag, &view, engine::action::fadeOut(kHideSeconds), tank.GetID(),
                                         sink);
    }
    // A tank that has just vanished must not remain the host's target.
    if (g_aim->GetTarget() == &tank) g_aim->CancelTarget();
}

// The actions are stopped before the opacity is set, since a fade still running would go on
// lowering it.
void Reveal(engine::Node& view) {
    g_core->StopActionByTag(&view, kHideActionTag);
    view.stopAllActions();
    view.setLocalZ(kTankZ);
    view.setOpacity(kOpaque);
}

}  // namespace

bool Buff::Initialize(tcore::ICore*) {
    g_buff = this;
    return true;
}

bool Buff::Launch(tcore::ICore* core) {
    g_connection->Register(SERVER_BUFF_PUSH, HANDLER(Buff::OnSERVER_BUFF_PUSH));
    g_connection->Register(SERVER_BUFF_END_PUSH, HANDLER(Buff::OnSERVER_BUFF_END_PUSH));
    g_connection->Register(SERVER_BUFF_LIST_PUSH, HANDLER(Buff::OnSERVER_BUFF_LIST_PUSH));
    core->RegisterEvent(EVENT_PLAYER_CREATED, HANDLER(Buff::on_player_created));
    return true;
}

void Buff::OnSERVER_BUFF_PUSH(tcore::ICore*, ISession*, const oSERVER_BUFF_PUSH& push) {
    AddBuff(push.buff_info());
}

void Buff::OnSERVER_BUFF_LIST_PUSH(tcore::ICore*, ISession*, const oSERVER_BUFF_LIST_PUSH& push) {
    for (const oBuffInfo& info : push.buff_list()) AddBuff(info);
}

void Buff::AddBuff(const oBuffInfo& info) {
    IObject* tank = FindTank(info.id());
    ITable* buffs = tank ? tank->FindTable(dc::player::kBuffTable) : nullptr;
    if (!buffs) return;
    for (const oBuff& entry : info.buff()) {
        if (entry.buff_id() != 0) Start(*tank, *buffs, entry);
    }
}

void Buff::OnSERVER_BUFF_END_PUSH(tcore::ICore*, ISession*, const oSERVER_BUFF_END_PUSH& push) {
    IObject* tank = FindTank(push.player_id());
    ITable* buffs = tank ? tank->FindTable(dc::player::kBuffTable) : nullptr;
    if (!buffs) return;
    const int type = TypeOf(push.buff_id());
    const IRow* row = buffs->FindRow(push.buff_id());
    // Without a row the buff is not active here. Stopping now keeps a repeated end push from
    // subtracting twice and from driving a counter below zero.
    if (!row) return;
    // The value has to be taken while the row still exists, as the next line deletes it.
    const float stored = row->GetDataFloat(dc::player::kBuffValueColumn);
    buffs->DelRowBySwap(*row);

    if (type == eBuffType::speed) Add(*tank, dc::player::speed_rate, -stored);
    if (type == eBuffType::attack_speed) Add(*tank, dc::player::attack_speed, -tools::Finite(push.value()));
    if (type == eBuffType::shiled) tank->SetAttrFloat(dc::player::hp_shield, 0);
    Count(*tank, type, -1);
    if (ITank* view = tank->GetView<ITank>()) view->RemoveBuff(push.buff_id());
}

// Attribute callbacks belong to the object and state decisions to its id, so both are registered
// anew for each tank.
void Buff::on_player_created(tcore::ICore*, IObject* tank) {
    tank->TRegAttrModifyCall(dc::player::controled, HANDLER(Buff::OnPlayerControledChange));
    tank->TRegAttrModifyCall(dc::player::ismove, HANDLER(Buff::OnPlayerIsMoveChange));
    tank->TRegAttrModifyCall(dc::player::invisible, HANDLER(Buff::OnPlayerHideChange));
    g_fsm->RegisterDecideStateExit(tank->GetID(), kStateControlled, HANDLER(Buff::OnDecideExitStateControlled));
    g_fsm->RegisterDecideStateEnter(tank->GetID(), kStateMove, HANDLER(Buff::OnDecideEnterMove));
}

void Buff::OnPlayerControledChange(tcore::ICore*, IObject* tank, const dc::layout&, const long long& old,
                                   const long long& now, bool) {
    if (TCHECK(now >= 0, "Control < 0")) FollowCounter(tank->GetID(), old, now, kStateControlled);
}

void Buff::OnPlayerIsMoveChange(tcore::ICore*, IObject* tank, const dc::layout&, const long long& old,
                                const long long& now, bool) {
    if (TCHECK(now >= 0, "ismove < 0")) FollowCounter(tank->GetID(), old, now, kStateStop);
}

void Buff::OnPlayerHideChange(tcore::ICore*, IObject* tank, const dc::layout&, const long long& old,
                              const long long& now, bool) {
    engine::Node* view = tank->GetViewNode();
    if (!TCHECK(now >= 0) || !view) return;
    if (old == 0 && now > 0) Hide(*tank, *view);
    if (old > 0 && now == 0) Reveal(*view);
}

// Refuses the exit while at least one controlling buff is counted, and also when the tank is
// unknown.
bool Buff::OnDecideExitStateControlled(tcore::ICore*, long long id) {
    const IObject* tank = FindTank(id);
    return tank && tank->GetAttrInt(dc::player::controled) <= 0;
}

// Either counter alone blocks the move. Despite its name, ismove counts the palsy buffs, so a tank
// may move only while it is 0.
bool Buff::OnDecideEnterMove(tcore::ICore*, long long id) {
    const IObject* tank = FindTank(id);
    return tank && tank->GetAttrInt(dc::player::ismove) <= 0 && tank->GetAttrInt(dc::player::controled) <= 0;
}

}  // namespace game
