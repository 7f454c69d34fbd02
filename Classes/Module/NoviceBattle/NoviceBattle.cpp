/*
 * Runs a level's tutorial as a chain of steps. Scene entry picks the guide, the start of the war
 * opens step 0, and the handlers of game events call FinishStep when WaitsFor says the step wants
 * that event. FinishStep opens the next step at once or leaves that to OnTimer after the step's
 * delay. m_step is null while no step is open, and StartStep with an index past the last step just
 * closes the tutorial.
 */
#include "Module/NoviceBattle/NoviceBattle.h"

#include "Module/Common/BattleObjects.h"
#include "Module/Common/MapEffects.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IConnection.h"
#include "Module/Interface/IGameData.h"
#include "Module/Interface/IMap.h"
#include "Module/Interface/IMultiTouch.h"
#include "Module/UI/Common/Scenes.h"
#include "Proto/Game.pb.h"
#include "Proto/ProtocolID.pb.h"

namespace game {
namespace {

constexpr int kTimer = 46;
constexpr int kTickMs = 100;

/// The bits of a step's block mask. The skill buttons have their own numbers.
constexpr int kStickBit = 0;
constexpr int kSkillButtons = 3;
constexpr int kAttackBit = 9;

// Bits 1 to 3 stand for the skill buttons, so a mask of 514 (512 + 2) blocks the attack button and
// skill 1. A control that the scene lacks blocks nothing.
bool IsOnBlockedControl(int blockMask, engine::Vec2 touch) {
    const auto blocks = [blockMask](int bit) { return (blockMask & (1 << bit)) != 0; };
    const auto hits = [touch](IMultiTouch* control) { return control && control->IsHit(touch); };
    for (int skill = 1; skill <= kSkillButtons; ++skill) {
        const std::string path = tools::Format("pnl_base/node_skill%d/BtnSkill%d", skill, skill);
        if (blocks(skill) && hits(CurrentRoot()->find<IMultiTouch>(path))) return true;
    }
    const engine::Node* attack = CurrentRoot()->find("pnl_base/btn_attack");
    if (blocks(kAttackBit) && attack && attack->containsWorldPoint(touch)) return true;
    return blocks(kStickBit) && hits(CurrentLayer()->find<IMultiTouch>("JoyStick"));
}

engine::Vec2 CentreOfCell(int column, int row) {
    return {static_cast<float>(g_map->GetPixelX(column, CurrentMap())),
            static_cast<float>(g_map->GetPixelY(row, CurrentMap()))};
}

bool IsHostsAttack(int skillId) {
    const oTankConfig* tank =
        Host() ? g_config->GetAllTankInfo().Find(Host()->GetAttrInt64(dc::player::tank_id)) : nullptr;
    return tank && tank->attack == skillId && g_config->GetAllSkillConfig().contains(skillId);
}

}  // namespace

bool NoviceBattle::Initialize(tcore::ICore*) {
    g_novicebattle = this;
    return true;
}

bool NoviceBattle::Launch(tcore::ICore* core) {
    core->RegisterAllSceneEvent(tcore::eScene_Enter, HANDLER(NoviceBattle::on_scene_enter));
    core->RegisterEvent(EVENT_PLAYER_CREATED, HANDLER(NoviceBattle::on_player_created));
    core->RegisterEvent(EVENT_PLAYER_DEAD, HANDLER(NoviceBattle::on_player_dead));
    core->RegisterEvent(EVENT_WAR_START, HANDLER(NoviceBattle::on_war_start));
    core->RegisterEvent(EVENT_WAR_END, HANDLER(NoviceBattle::on_war_end));
    // A server may settle a battle without having ended it.
    core->RegisterEvent(EVENT_SETTLEMENT_OVER, HANDLER(NoviceBattle::on_war_end));
    core->RegisterEvent(EVENT_AIM, HANDLER(NoviceBattle::on_aim));
    core->RegisterEvent(EVENT_PICKUP_PROP, HANDLER(NoviceBattle::on_pickup_prop));
    core->RegisterEvent(EVENT_CAST_SKILL_SUCCESS, HANDLER(NoviceBattle::on_cast_skill_success));

    m_panel.Load();
    m_marker = g_resource->LoadSpine("spine/ui/lubiao");
    if (m_marker) m_marker->LoadAction("default", true, true);
    m_layer = engine::make<GuideLayer>(HANDLER(NoviceBattle::Swallows), HANDLER(NoviceBattle::onNoviceBegan));
    core->StartTimer(this, kTimer, 0, tcore::kUnlimited, kTickMs);
    return true;
}

bool NoviceBattle::Destroy(tcore::ICore* core) {
    core->KillTimer(this, kTimer);
    return true;
}

// The guide is fetched only for "plotwar". Elsewhere it stays null, and on_war_start then opens no
// step.
void NoviceBattle::on_scene_enter(tcore::ICore*, tcore::ISceneLayer* layer) {
    CloseStep();
    m_guide = nullptr;
    if (!InScene("plotwar")) return;
    layer->GetUIRoot()->addChild(m_layer, kGuideZ);
    m_guide = g_config->GetAllNoviceBattleConfig().Find(g_gamedata->GetWarInfo().id());
}

void NoviceBattle::on_war_start(tcore::ICore*) {
    StartStep(0);
}

// Serves both the end of the war and the settlement, and may run twice, as CloseStep can be
// repeated. That also clears a pending delay, so OnTimer opens no step afterwards.
void NoviceBattle::on_war_end(tcore::ICore*) {
    CloseStep();
}

// Closing the old step also zeroes m_delayMs. Otherwise WaitsFor would be false in MarkTheMap and
// the marker of a kPlace step would not be shown.
void NoviceBattle::StartStep(size_t index) {
    CloseStep();
    if (!m_guide || index >= m_guide->steps.size()) return;
    m_index = index;
    m_step = &m_guide->steps[index];
    m_killsToGo = m_step->step_param2;
    if (CurrentMap()) MarkTheMap();
    m_panel.Show(*m_step, {m_step->finger_x, m_step->finger_y});

    if (m_step->refresh_rule < 1) return;
    oCLIENT_TEACH_REFRESH_RULE_REQ request;
    request.set_refresh_id(m_step->refresh_rule);
    g_connection->Send(eSession_Battle, CLIENT_TEACH_REFRESH_RULE_REQ, request);
}

void NoviceBattle::MarkTheMap() {
    // Cell 0, 0 stands for no destination; one coordinate above 0 is enough.
    if (m_step->destination_x > 0 || m_step->destination_y > 0) {
        const engine::Vec2 destination = CentreOfCell(m_step->destination_x, m_step->destination_y);
        // Without a host the trail has length 0 and shows no arrow until on_player_moved sets a
        // start.
        m_trail.Show(Host() ? PositionOf(Host()) : destination, destination);
    }
    if (WaitsFor(kPlace)) ShowOnMap(m_marker, CentreOfCell(m_step->step_param1, m_step->step_param2), kGuideZ);
}

// During the delay m_step stays set, so the panel and the blocked controls remain, while WaitsFor
// is false and the same goal can't finish the step twice.
void NoviceBattle::FinishStep() {
    m_delayMs = m_step->step_delay;
    if (m_delayMs <= 0) StartStep(m_index + 1);
}

void NoviceBattle::CloseStep() {
    m_panel.Hide();
    m_trail.Hide();
    if (m_marker) m_marker->removeFromParent();
    m_step = nullptr;
    m_delayMs = 0;
}

// A delay of 250 falls to 150, 50 and -50, so the next step opens on the third tick. The trail is
// redrawn at most once per tick, however often its start moves.
void NoviceBattle::OnTimer(tcore::ICore*, int, const tcore::IContext&, long long) {
    if (m_delayMs > 0) {
        m_delayMs -= kTickMs;
        if (m_delayMs <= 0) StartStep(m_index + 1);
    }
    m_trail.Redraw();
}

// Tests step_type directly and not through WaitsFor, so a kTouch step goes on swallowing touches
// during its delay.
bool NoviceBattle::Swallows(engine::Vec2 touch) const {
    return m_step && (m_step->step_type == kTouch || IsOnBlockedControl(m_step->block_mask, touch));
}

void NoviceBattle::onNoviceBegan(engine::Vec2) {
    if (WaitsFor(kTouch)) FinishStep();
}

void NoviceBattle::on_player_created(tcore::ICore*, IObject* tank) {
    tank->TRegAttrModifyCall(dc::player::y, HANDLER(NoviceBattle::on_player_moved));
}

void NoviceBattle::on_player_moved(tcore::ICore*, IObject* tank, const dc::layout&, const float&, const float&, bool) {
    if (!m_step || !CurrentMap()) return;
    const engine::Vec2 position = PositionOf(tank);
    m_trail.MoveStart(position);
    if (WaitsFor(kPlace) && g_map->GetGridX(position.x, CurrentMap()) == m_step->step_param1 &&
        g_map->GetGridY(position.y, CurrentMap()) == m_step->step_param2) {
        FinishStep();
    }
}

// step_param1 is the config that must die and step_param2, copied to m_killsToGo, how many times:
// with 2, the first matching death leaves 1 and the second finishes the step. A tank whose
// player_type isn't 0 doesn't count.
void NoviceBattle::on_player_dead(tcore::ICore*, long long id) {
    const IObject* dead = WaitsFor(kKills) ? FindTank(id) : nullptr;
    if (!dead || dead->GetAttrInt64(dc::player::player_type) != 0) return;
    if (dead->GetAttrInt64(dc::player::config) == m_step->step_param1 && --m_killsToGo <= 0) FinishStep();
}

void NoviceBattle::on_aim(tcore::ICore*) {
    if (WaitsFor(kAim)) FinishStep();
}

// The item must still exist here, as its config_id is read from the object. Prop therefore pushes
// the event before it releases the item.
void NoviceBattle::on_pickup_prop(tcore::ICore*, const oSERVER_PICK_PROP_PUSH& push) {
    const IObject* item = WaitsFor(kPickUp) ? FindOfKind(push.prop_id(), dc::prop::kKind) : nullptr;
    if (item && item->GetAttrInt64(dc::prop::config_id) == m_step->step_param1) FinishStep();
}

void NoviceBattle::on_cast_skill_success(tcore::ICore*, int skillId) {
    if ((WaitsFor(kAttack) && IsHostsAttack(skillId)) || (WaitsFor(kSkill) && skillId == m_step->step_param2))
        FinishStep();
}

}  // namespace game
