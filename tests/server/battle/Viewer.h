#pragma once

#include <map>
#include <set>

#include "Proto/Game.pb.h"
#include "server/battle/world/World.h"

namespace test {

/// Stands in for a game: it keeps what it is sent, and from that alone it keeps the battle as a game would. A message
/// that a game could not apply fails the test.
class Viewer : public server::MessageSink {
public:
    explicit Viewer(const server::battle::Catalog& catalog) : m_catalog(catalog) {}

    void Send(int id, const google::protobuf::MessageLite& message) override;
    /// Moves the tanks on by one step, as a game does between messages.
    void Extrapolate();
    /// Whether it sees what the server knows.
    void ExpectToMatch(const server::battle::World& world) const;

    /// Those that have come since they were last taken.
    template <typename Message>
    std::vector<Message> Take(int id) {
        std::vector<Message> messages;
        for (const std::string& body : std::exchange(m_inbox[id], {})) messages.emplace_back().ParseFromString(body);
        return messages;
    }
    size_t Count(int id) { return m_inbox[id].size(); }

private:
    struct Tank {
        float hp = 0;
        float maxHp = 0;
        float shield = 0;
        float baseSpeed = 0;
        server::battle::Vec position = {};
        int heading = 0;
        bool isMoving = false;
        bool isDead = false;
        std::map<int, float> buffs = {};
    };

    Tank& Known(std::int64_t id);
    Tank& Living(std::int64_t id);
    void Create(const oObject& object);
    void Add(const oBuffInfo& info);
    void Die(std::int64_t id);

    void On(const oSERVER_GAME_INFO& info);
    void On(const oSFPID_STATE_MOVE_PUSH& push);
    void On(const oSERVER_CAST_SKILL_AWS& answer);
    void On(const oSERVER_FIRE_PUSH& push);
    void On(const oSERVER_BULLET_HIT_PUSH& push);
    void On(const oSERVER_HP_RECOVER& push);
    void On(const oSERVER_ATTR_CHANGE_PUSH& push);
    void On(const oSERVER_RELIVE_PUSH& push);
    void On(const oSERVER_BUFF_END_PUSH& push);

    const server::battle::Catalog& m_catalog;
    std::map<int, std::vector<std::string>> m_inbox;
    std::map<std::int64_t, Tank> m_tanks;
    std::set<std::int64_t> m_bullets;
    std::set<std::int64_t> m_pickUps;
};

}  // namespace test
