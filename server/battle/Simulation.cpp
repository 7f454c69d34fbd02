/*
 * Runs a battle by advancing the brains, the world and the mode in fixed steps, and hands the
 * members' messages to them. The mode is made first, and the simulation works on the mode's world
 * by reference. When the mode is decided or the time is up, `Decide` fixes the settlement and
 * brings the end forward; `Finish` sends it when that end comes. Between the two only the world
 * goes on.
 */
#include "server/battle/Simulation.h"

#include "server/battle/world/Casting.h"
#include "server/battle/world/Messages.h"
#include "server/battle/world/Movement.h"

namespace server::battle {
namespace {

/// The deciding blow is seen before the results cover it.
constexpr int kAfterglowMs = 1200;

std::unique_ptr<Mode> MakeMode(const Setting& setting) {
    switch (setting.match.mode) {
        case single: return MakeChaos(setting);
        case team: return MakeTeam(setting);
        case expedition: return MakeExpedition(setting);
        case boss: return MakeBoss(setting);
        case plot: return MakeStory(setting);
        default: throw std::runtime_error("there is no match type " + std::to_string(setting.match.mode));
    }
}

oSERVER_GAME_INFO InfoFor(const Unit& member, const World& world) {
    oSERVER_GAME_INFO info;
    info.set_code(ERROR_NO_ERROR);
    info.set_battle_id(world.id);
    // The dead are left out unless they are players, who are listed in either state.
    for (const Unit& unit : world.units)
        if (unit.IsPlayer() || unit.IsAlive()) Write(*info.add_player(), unit, world);
    for (const int cell : world.terrain.BrokenCells()) info.add_grids(cell);
    // The tank's own attack leads the list, before the skills of the member.
    info.add_skill_list()->set_skill_id(member.body->attack->id);
    for (const Skill* const known : member.skills) info.add_skill_list()->set_skill_id(known->id);
    return info;
}

oSERVER_BUFF_LIST_PUSH BuffsIn(const World& world) {
    oSERVER_BUFF_LIST_PUSH push;
    for (const Unit& unit : world.units) {
        if (unit.buffs.empty()) continue;
        oBuffInfo& info = *push.add_buff_list();
        info.set_id(unit.id);
        for (const Buff& buff : unit.buffs) Write(*info.add_buff(), unit, *buff.kind);
    }
    return push;
}

oSERVER_PROP_LIST_PUSH PickUpsIn(const World& world) {
    oSERVER_PROP_LIST_PUSH push;
    for (const PickUp& pickUp : world.pickUps) Write(*push.add_prop_list(), pickUp);
    return push;
}

}  // namespace

// The world and the end time are read from `m_mode`, so it must stay declared before them in the
// class.
Simulation::Simulation(const Setting& setting)
    : m_mode(MakeMode(setting)), m_world(m_mode->GetWorld()), m_endsAt(m_mode->EndsAt()) {}

Unit* Simulation::Member(ObjectId account) {
    Unit* const unit = m_world.Find(account);
    return unit && unit->isHuman ? unit : nullptr;
}

void Simulation::Join(std::int64_t account, MessageSink& sink) {
    Unit* const member = Member(account);
    if (!member) return;
    ++member->connections;
    // The snapshot is sent through the audience, so the sink has to be added first.
    m_world.audience.Add(account, sink);
    SendSnapshot(*member);
    m_mode->Greet(*member);
}

void Simulation::SendSnapshot(const Unit& member) {
    const Audience& audience = m_world.audience;
    oSERVER_GAME_INFO info = InfoFor(member, m_world);
    m_mode->Describe(info);
    audience.Tell(member.id, SERVER_GAME_INFO, info);
    audience.Tell(member.id, SERVER_BUFF_LIST_PUSH, BuffsIn(m_world));
    audience.Tell(member.id, SERVER_PROP_LIST_PUSH, PickUpsIn(m_world));
    // Whoever is already moving may have set off before this member was listening, so the movement
    // is told again as of now.
    for (const Unit& unit : m_world.units)
        if (unit.isMoving) audience.Tell(member.id, SFPID_STATE_MOVE_PUSH, MovementOf(unit, m_world.now));
}

void Simulation::Leave(std::int64_t account) {
    // The sink goes first, so that nothing sent below reaches a connection that is gone. The tank
    // stays in the world, halted and without a target, and `Join` finds it there again.
    m_world.audience.Remove(account);
    if (Unit* const member = Member(account)) {
        Halt(m_world, *member);
        Relocate(*member, member->position);
        SetTarget(m_world, *member, 0);
    }
}

void Simulation::OnMessage(std::int64_t account, int id, std::string_view body) {
    Unit* const member = Member(account);
    if (!member || IsOver()) return;
    switch (id) {
        case CFPID_STATE_MOVE:
            if (const auto report = Parse<oCFPID_STATE_MOVE>(body)) OnMoveReport(m_world, *member, *report);
            break;
        case CLIENT_CAST_SKILL_REQ:
            if (const auto request = Parse<oCLIENT_CAST_SKILL_REQ>(body)) OnCastRequest(m_world, *member, *request);
            break;
        case CLINET_CHANGE_TARGET_REQ:
            if (const auto request = Parse<oCLINET_CHANGE_TARGET_REQ>(body))
                SetTarget(m_world, *member, request->target_id());
            break;
        default:
            // The mode hears nothing more once the battle is settled, while moving, casting and
            // targeting work until it is over.
            if (!m_settlement) m_mode->OnMessage(*member, id, body);
    }
}

// Catches up on all steps that are due and leaves the rest for the next call. If a step were 50 ms
// and 120 ms had passed, two steps would run and 20 ms would wait.
void Simulation::AdvanceTo(std::int64_t nowMs) {
    while (!IsOver() && m_world.now + kStepMs <= nowMs) Step();
}

void Simulation::Step() {
    if (!m_settlement) m_brains.Step(m_world);
    m_world.Step();
    if (!m_settlement) {
        m_mode->Step();
        if (m_mode->IsDecided() || m_world.now >= m_endsAt) Decide();
    }
    // Comes after `Decide`, which may have changed `m_endsAt`. If the time runs out undecided,
    // both happen in this step, so `Finish` always finds a settlement.
    if (m_world.now >= m_endsAt) Finish();
}

void Simulation::Decide() {
    m_settlement = m_mode->Settle();
    // The wait never outlasts the regular end. Decided at 100000 with the end at 180000, the
    // battle ends at 101200; with the end at 100500, it stays at 100500.
    m_endsAt = std::min(m_endsAt, m_world.now + kAfterglowMs);
    m_world.volleys.clear();
    // The brains no longer step from here on, so a unit that is under way would not be stopped by
    // its own.
    for (Unit& unit : m_world.units)
        if (!unit.isHuman) Halt(m_world, unit);
}

void Simulation::Finish() {
    m_isFinished = true;
    m_world.audience.TellAll(SERVER_GAME_END_PUSH, oSERVER_GAME_END_PUSH());
    m_world.audience.TellAll(SERVER_GAME_SETTLEMENT, *m_settlement);
}

}  // namespace server::battle
