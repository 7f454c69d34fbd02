/*
 * Fills the outgoing messages from the state of a unit, a pick-up or a buff. A whole object is
 * written as a list of attributes, each with an index looked up by name in the catalog, while the
 * pushes have fixed fields. WriteTank covers what players and guards share, and Write for an
 * object adds the part that differs. Nothing here changes the world, so a message shows the state
 * at the moment of the call: callers must make their changes first.
 */
#include "server/battle/world/Messages.h"

namespace server::battle {
namespace {

// Appends attributes to one object. It holds references to the object and the catalog, so both
// must outlive it.
class AttributeWriter {
public:
    AttributeWriter(oObject& object, const Catalog& catalog) : m_object(object), m_catalog(catalog) {}

    void Int(std::string_view name, std::int64_t value) { Add(name, attr_int64).set_value_int64(value); }
    void Float(std::string_view name, double value) {
        Add(name, attr_float).set_value_float(static_cast<float>(value));
    }
    void Text(std::string_view name, const std::string& value) { Add(name, attr_string).set_value_string(value); }

private:
    // Sets the index and the type, and answers the value for the caller to fill. The type given
    // here must match the setter that the caller uses, as the two are stored separately.
    oAttrvalue& Add(std::string_view name, oAttrtype type) {
        oAttribute& attribute = *m_object.add_attrs();
        attribute.set_index(m_catalog.AttributeIndex(name));
        attribute.mutable_value()->set_type(type);
        return *attribute.mutable_value();
    }

    oObject& m_object;
    const Catalog& m_catalog;
};

// Used for guards too, so it must read only what both kinds of unit have.
void WriteTank(AttributeWriter& out, const Unit& unit) {
    out.Float("x", unit.position.x);
    out.Float("y", unit.position.y);
    out.Int("angle", unit.heading);
    out.Int("player_type", unit.Type());
    out.Int("group", unit.group);
    out.Text("player_name", unit.profile.name);
    out.Int("tank_id", unit.body->id);
    out.Int("use_tank_id", unit.choice.tank);
    out.Int("skin_id", unit.choice.skin);
    out.Int("ingame_level", unit.level);
    out.Int("period", unit.body->stage);
    out.Float("hp", unit.MaxHp());
    out.Float("cur_hp", unit.hp);
    out.Int("max_energy", kFullEnergy);
    // Energy is kept with a fraction and sent without it: 99.9 goes out as 99, so a game does not
    // see full energy too early.
    out.Int("cur_energy", static_cast<int>(unit.energy));
    out.Float("speed_base", unit.BaseSpeed());
    // A game chooses its own tank's target, and marks it as it does.
    out.Int("target_id", unit.isHuman ? 0 : unit.targetId);
}

// Only for units without a guard kind.
void WritePlayer(AttributeWriter& out, const Unit& unit) {
    out.Float("attack_speed", unit.BonusRate(attack_speed));
    out.Int("exp", unit.exp);
    out.Int("score", unit.tally.score);
    out.Int("kill_num", unit.tally.kills);
    out.Int("death_num", unit.tally.deaths);
    out.Int("assist_count", unit.tally.assists);
    // Zero stands for being alive, whatever time diedAt still holds.
    out.Int("death_time", unit.IsAlive() ? 0 : unit.diedAt);
    out.Int("connect_count", unit.connections);
    out.Text("img_url", unit.profile.headUrl);
    out.Int("head_board", unit.profile.headBoard);
    out.Int("rank_id", unit.profile.standing.rank);
    out.Int("rank_star", unit.profile.standing.stars);
}

}  // namespace

void Write(Position2D& out, Vec position) {
    out.set_x(position.x);
    out.set_y(position.y);
}

void Write(oPropInfo& out, const PickUp& pickUp) {
    out.set_id(pickUp.id);
    out.set_config_id(pickUp.kind->id);
    Write(*out.mutable_pos(), pickUp.position);
}

void Write(oBuff& out, const Unit& unit, const BuffKind& buff) {
    out.set_buff_id(buff.id);
    out.set_buff_level(1);
    // A shield is sent as a share of the unit's full hit points, not of the shield's first
    // strength: 150 left on a unit of 600 gives 0.25. The casts keep the division from being one
    // of integers, which would give 0. Other buffs send the fixed value of their kind.
    out.set_buff_value(buff.type == shiled ? static_cast<float>(unit.shield) / static_cast<float>(unit.MaxHp())
                                           : buff.value);
}

void Write(oObject& out, const Unit& unit, const World& world) {
    out.set_id(unit.id);
    AttributeWriter attributes(out, world.catalog);
    attributes.Int("battleid", world.id);
    WriteTank(attributes, unit);
    // The guard pointer decides which kind of unit this is: a guard sends the id of its kind, a
    // player its score, profile and rank.
    if (unit.guard)
        attributes.Int("config", unit.guard->id);
    else
        WritePlayer(attributes, unit);
}

// Only builds the message, so the caller chooses who gets it. The tick dates the position, which a
// moving unit leaves at once.
oSFPID_STATE_MOVE_PUSH MovementOf(const Unit& unit, Time now) {
    oSFPID_STATE_MOVE_PUSH push;
    push.set_id(unit.id);
    push.set_tick(now);
    push.set_state(unit.isMoving ? move : stop);
    push.set_x(unit.position.x);
    push.set_y(unit.position.y);
    push.set_angle(unit.heading);
    push.set_turret_angle(unit.gunAngle);
    return push;
}

// Goes to everyone, the unit's own game included. It carries current totals and not differences,
// so each message stands on its own. Call it after the change that it is to show.
void AnnounceAttributes(const World& world, const Unit& unit) {
    oSERVER_ATTR_CHANGE_PUSH push;
    push.set_player_id(unit.id);
    push.set_type(unit.Type());
    push.set_tank_id(unit.body->id);
    push.set_period(unit.body->stage);
    push.set_ingame_level(unit.level);
    push.set_exp(unit.exp);
    push.set_cur_hp(static_cast<float>(unit.hp));
    push.set_max_hp(static_cast<float>(unit.MaxHp()));
    push.set_cur_energy(static_cast<int>(unit.energy));
    push.set_max_energy(kFullEnergy);
    push.set_speed_base(unit.BaseSpeed());
    push.set_kill_num(unit.tally.kills);
    push.set_score(unit.tally.score);
    world.audience.TellAll(SERVER_ATTR_CHANGE_PUSH, push);
}

}  // namespace server::battle
