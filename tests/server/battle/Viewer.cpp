/*
 * Rebuilds a battle from messages alone and checks the result against the server's world. Send
 * files the bytes of each message under its id and then passes it to the handler that updates the
 * tanks, bullets and pick-ups. A handler reports a test failure when a message does not fit what
 * is known so far, such as a hit on a dead tank. Extrapolate carries moving tanks forward between
 * messages, and ExpectToMatch compares the outcome. SERVER_GAME_INFO has to come first, since it
 * creates the tanks that the others refer to.
 */
#include "tests/server/battle/Viewer.h"

#include <gtest/gtest.h>

namespace test {

using namespace server::battle;

namespace {

/// What a step or two of the fastest tank come to.
constexpr float kPositionTolerance = 30;

Vec ToVec(const Position2D& position) {
    return {position.x(), position.y()};
}

// The cast is to a reference, so a message sent under the wrong id throws std::bad_cast here
// instead of being misread.
template <typename Message>
const Message& As(const google::protobuf::MessageLite& message) {
    return dynamic_cast<const Message&>(message);
}

}  // namespace

// The bytes are kept because the type is known here only through the id; Take parses them again
// into the type its caller names. Ids without a case are stored and change nothing else.
void Viewer::Send(int id, const google::protobuf::MessageLite& message) {
    m_inbox[id].push_back(message.SerializeAsString());
    switch (id) {
        case SERVER_GAME_INFO: return On(As<oSERVER_GAME_INFO>(message));
        case SFPID_STATE_MOVE_PUSH: return On(As<oSFPID_STATE_MOVE_PUSH>(message));
        case SERVER_CAST_SKILL_AWS: return On(As<oSERVER_CAST_SKILL_AWS>(message));
        case SERVER_FIRE_PUSH: return On(As<oSERVER_FIRE_PUSH>(message));
        case SERVER_BULLET_HIT_PUSH: return On(As<oSERVER_BULLET_HIT_PUSH>(message));
        case SERVER_HP_RECOVER: return On(As<oSERVER_HP_RECOVER>(message));
        case SERVER_ATTR_CHANGE_PUSH: return On(As<oSERVER_ATTR_CHANGE_PUSH>(message));
        case SERVER_RELIVE_PUSH: return On(As<oSERVER_RELIVE_PUSH>(message));
        case SERVER_BUFF_END_PUSH: return On(As<oSERVER_BUFF_END_PUSH>(message));
        case SERVER_MONSTER_PUSH: return Create(As<oSERVER_MONSTER_PUSH>(message).monster());
        case SERVER_EXPEDITION_RELIVE_PUSH: return Create(As<oSERVER_EXPEDITION_RELIVE_PUSH>(message).player());
        case SERVER_DEATH_PUSH: return Die(As<oSERVER_DEATH_PUSH>(message).death_player());
        case SERVER_MONSTER_DEATH_PUSH: return Die(As<oSERVER_MONSTER_DEATH_PUSH>(message).id());
        case SERVER_BUFF_PUSH: return Add(As<oSERVER_BUFF_PUSH>(message).buff_info());
        case SERVER_BUFF_LIST_PUSH:
            for (const oBuffInfo& info : As<oSERVER_BUFF_LIST_PUSH>(message).buff_list()) Add(info);
            break;
        case SERVER_PROP_LIST_PUSH:
            for (const oPropInfo& info : As<oSERVER_PROP_LIST_PUSH>(message).prop_list()) m_pickUps.insert(info.id());
            break;
        case SERVER_CREATE_PROP_PUSH: m_pickUps.insert(As<oSERVER_CREATE_PROP_PUSH>(message).prop_info().id()); break;
        // erase returns 0 for a pick-up that was not announced or is already gone, and that fails
        // the test.
        case SERVER_PICK_PROP_PUSH: EXPECT_TRUE(m_pickUps.erase(As<oSERVER_PICK_PROP_PUSH>(message).prop_id())); break;
        default: break;
    }
}

// Speed buffs add up on top of 1 rather than multiply: values of 0.5 and -0.2 give a rate of 1.3,
// so a base speed of 200 becomes 260 a second. Walls are not considered; a tank keeps its line
// until a push says otherwise.
void Viewer::Extrapolate() {
    for (auto& [id, tank] : m_tanks) {
        if (!tank.isMoving) continue;
        float rate = 1;
        for (const auto& [buff, value] : tank.buffs) rate += m_catalog.buffs[buff].type == speed ? value : 0;
        tank.position = tank.position + Direction(tank.heading) * (tank.baseSpeed * rate * kStepSeconds);
    }
}

// Goes through the server's units, so a tank known only to the viewer is not noticed, while a unit
// that was not announced makes at() throw. Hit points and shield may differ by 1, as messages
// carry rounded values. A human's position is not compared.
void Viewer::ExpectToMatch(const World& world) const {
    for (const Unit& unit : world.units) {
        SCOPED_TRACE(unit.profile.name);
        const Tank& tank = m_tanks.at(unit.id);
        EXPECT_EQ(tank.isDead, !unit.IsAlive());
        EXPECT_NEAR(tank.hp, unit.hp, 1);
        EXPECT_NEAR(tank.shield, unit.shield, 1);
        EXPECT_EQ(tank.buffs.size(), unit.buffs.size());
        if (!unit.isHuman) {
            EXPECT_LT(Distance(tank.position, unit.position), kPositionTolerance);
        }
    }
    EXPECT_EQ(m_pickUps.size(), world.pickUps.size());
    // The viewer may have fewer bullets, but one too many means that the hit which should have
    // removed it did not come.
    EXPECT_LE(m_bullets.size(), world.bullets.size()) << "a bullet flies on for ever";
}

// The expectation does not stop the test, so an unknown id gets an empty tank and the caller can
// go on. Dead tanks pass; Living is for messages that make sense only for a live one.
Viewer::Tank& Viewer::Known(std::int64_t id) {
    EXPECT_TRUE(m_tanks.contains(id)) << id;
    return m_tanks[id];
}

Viewer::Tank& Viewer::Living(std::int64_t id) {
    EXPECT_FALSE(Known(id).isDead) << id;
    return m_tanks[id];
}

// Replaces the whole entry, so buffs, shield and movement from an earlier life are dropped.
void Viewer::Create(const oObject& object) {
    // Attributes are sent by index, so the catalog has to turn the name into one. A missing
    // attribute fails the test and counts as 0, which for cur_hp means a dead tank.
    const auto value = [&](const char* name) {
        const auto found = std::ranges::find(object.attrs(), m_catalog.AttributeIndex(name), &oAttribute::index);
        EXPECT_NE(found, object.attrs().end()) << name;
        return found == object.attrs().end() ? 0 : found->value().value_float();
    };
    m_tanks[object.id()] = {.hp = value("cur_hp"),
                            .maxHp = value("hp"),
                            .baseSpeed = value("speed_base"),
                            .position = {value("x"), value("y")},
                            .isDead = value("cur_hp") == 0};
}

void Viewer::Add(const oBuffInfo& info) {
    Tank& tank = Living(info.id());
    for (const oBuff& buff : info.buff()) {
        // emplace keeps an existing value, so a repeated buff shows up as not new. That is allowed
        // for a shield, which is filled again: with 1000 maxHp and a value of 0.2 it stands at
        // 200, whatever was left before.
        const bool isNew = tank.buffs.emplace(buff.buff_id(), buff.buff_value()).second;
        const bool isShield = m_catalog.buffs[buff.buff_id()].type == shiled;
        EXPECT_TRUE(isNew || isShield) << "buff " << buff.buff_id() << " is counted twice";
        if (isShield) tank.shield = tank.maxHp * buff.buff_value();
    }
}

// Going through Living makes a second death fail. Buffs stay until their own end messages come,
// which is why those accept a dead tank.
void Viewer::Die(std::int64_t id) {
    Tank& tank = Living(id);
    tank.isDead = true;
    tank.isMoving = false;
}

// Buffs and pick-ups arrive in lists of their own, which must follow this message: it would wipe
// pick-ups sent earlier, and buffs need their tank.
void Viewer::On(const oSERVER_GAME_INFO& info) {
    m_tanks.clear();
    m_bullets.clear();
    m_pickUps.clear();
    for (const oObject& object : info.player()) Create(object);
}

void Viewer::On(const oSFPID_STATE_MOVE_PUSH& push) {
    Tank& tank = Living(push.id());
    tank.position = {push.x(), push.y()};
    tank.heading = push.angle();
    tank.isMoving = push.state() == move;
}

// A refused cast changes nothing. The position is taken over only for a skill that dashes, and the
// receivers are looked up just to check that they are alive.
void Viewer::On(const oSERVER_CAST_SKILL_AWS& answer) {
    if (answer.code() != ERROR_NO_ERROR) return;
    Tank& caster = Living(answer.caster());
    if (m_catalog.skills[answer.skill_id()].dash > 0) caster.position = ToVec(answer.tank_position());
    for (const std::int64_t receiver : answer.recver()) Living(receiver);
}

// The caster may have died by now, so it only has to be known. A bullet id may not be used again
// while the first one is still flying.
void Viewer::On(const oSERVER_FIRE_PUSH& push) {
    Known(push.caster());
    EXPECT_TRUE(m_bullets.insert(push.bullet_id()).second);
}

void Viewer::On(const oSERVER_BULLET_HIT_PUSH& push) {
    // With is_recover at 0 the bullet flies on after the hit and stays in the set.
    if (push.is_recover() != 0) m_bullets.erase(push.bullet_id());
    for (const HitResult& hit : push.target()) {
        Tank& victim = Living(hit.target());
        // The shield takes the damage first: 30 of shield against a hit of 50 absorbs 30 and
        // leaves 20 for the hit points. Reaching 0 does not mark the tank dead; that takes a death
        // message.
        const float absorbed = std::min(victim.shield, static_cast<float>(hit.reduce_hp()));
        victim.shield -= absorbed;
        victim.hp = std::max(victim.hp - (static_cast<float>(hit.reduce_hp()) - absorbed), 0.F);
    }
    if (push.reflect_damage() != 0) Living(push.caster()).hp -= push.reflect_damage();
}

void Viewer::On(const oSERVER_HP_RECOVER& push) {
    Tank& tank = Living(push.player_id());
    // The message does not say whether shield or hit points changed. If cur_hp equals the rounded
    // value known here, the change belongs to the shield: 50 with a change of -20 leaves 30.
    // Otherwise the shield is taken as gone. This must be worked out before hp is overwritten.
    tank.shield = std::round(tank.hp) == push.cur_hp() ? tank.shield + push.change() : 0;
    tank.hp = push.cur_hp();
}

void Viewer::On(const oSERVER_ATTR_CHANGE_PUSH& push) {
    Tank& tank = Known(push.player_id());
    tank.hp = push.cur_hp();
    tank.maxHp = push.max_hp();
    tank.baseSpeed = push.speed_base();
}

void Viewer::On(const oSERVER_RELIVE_PUSH& push) {
    Tank& tank = Known(push.relive_player());
    // Only a dead tank can come back. Its hit points are not touched here and have to come by
    // another message.
    EXPECT_TRUE(std::exchange(tank.isDead, false));
    tank.position = ToVec(push.position());
}

void Viewer::On(const oSERVER_BUFF_END_PUSH& push) {
    Tank& tank = Known(push.player_id());
    EXPECT_TRUE(tank.buffs.erase(push.buff_id()));
    // Whatever is left of the shield goes with its buff.
    if (m_catalog.buffs[push.buff_id()].type == shiled) tank.shield = 0;
}

}  // namespace test
