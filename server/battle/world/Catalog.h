#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Proto/Common.pb.h"
#include "server/battle/world/Terrain.h"

/// The battle's tables with their references resolved. docs/tables.md says what the fields mean.
namespace server::battle {

struct BuffKind {
    int id = 0;
    eBuffType type = none_buff;
    float value = 0;
    /// Negative for good.
    int durationMs = 0;
    float reflect = 0;
};

using BuffKinds = std::vector<const BuffKind*>;

struct BulletKind {
    int id = 0;
    eBulletType trajectory = ordinary;
    float speed = 0;
    float damage = 0;
    float radius = 0;
    eDamageType damageType = none;
    bool pierces = false;
    BuffKinds buffs = {};
    int homingDelayMs = 0;
    int homingIntervalMs = 0;
    int homingTurn = 0;
};

struct Launcher {
    enum class Origin { Gun, AimedPoint, Caster };

    const BulletKind* bullet = nullptr;
    Origin origin = Origin::Gun;
    int waves = 0;
    int intervalMs = 0;
    int delayMs = 0;
    int count = 0;
    int fanAngle = 0;
    int angleSpread = 0;
    /// Ahead, and to the left.
    Vec offset = {};
    Vec scatter = {};
};

struct Skill {
    int id = 0;
    eSkillType type = orientation;
    int cooldownMs = 0;
    int lockMs = 0;
    int energy = 0;
    float reach = 0;
    float dash = 0;
    bool harms = false;
    std::vector<const Launcher*> launchers = {};
    BuffKinds targetBuffs = {};
    BuffKinds selfBuffs = {};
};

using Skills = std::vector<const Skill*>;

/// One stage of a tank, or the body of a guard.
struct Body {
    int id = 0;
    int stage = 1;
    int nextId = -1;
    int baseHp = 0;
    int levelHp = 0;
    int baseAttack = 0;
    int levelAttack = 0;
    int armor = 0;
    const Skill* attack = nullptr;
    float attackRange = 0;
    float speed = 0;
    float radius = 0;
    int exp = 0;
    BuffKinds spoils = {};
};

struct PickUpKind {
    int id = 0;
    float heal = 0;
    int energy = 0;
    int exp = 0;
    int score = 0;
    BuffKinds buffs = {};
};

struct GuardKind {
    enum class Temper { Harmless, FightsBack, HoldsPost, Hunts };

    int id = 0;
    ePlayerType type = monster;
    std::string name = {};
    const Body* body = nullptr;
    int level = 1;
    Temper temper = Temper::Harmless;
    bool drives = false;
    float sight = 0;
    int attackIntervalMs = 0;
    int moveIntervalMs = 0;
    Skills skills = {};
    int score = 0;
    std::vector<const PickUpKind*> drops = {};
    float dropChance = 0;
};

struct Level {
    int stage = 1;
    int expToNext = 0;
    int killExp = 0;
    int killScore = 0;
    int reviveLevel = 1;
};

struct RefreshRule {
    int id = 0;
    /// One of the two is set.
    const GuardKind* guard = nullptr;
    const PickUpKind* pickUp = nullptr;
    int count = 0;
    int intervalMs = 0;
    /// Negative without end.
    int runs = 0;
    bool perTeam = false;
    float distance = 0;
    std::optional<Cell> cell = {};
};

/// The records of one table by their ids.
template <typename T>
class Index : public std::map<int, T> {
public:
    explicit Index(const char* table) : m_table(table) {}

    /// Throws `std::runtime_error` when there is no such record.
    const T& operator[](int id) const {
        const auto found = this->find(id);
        if (found == this->end()) throw std::runtime_error(m_table + ".xml has no record " + std::to_string(id));
        return found->second;
    }

private:
    std::string m_table;
};

class Catalog {
public:
    /// Throws `std::runtime_error` when a file is broken or an id points at nothing.
    explicit Catalog(const std::filesystem::path& resources);
    Catalog(const Catalog&) = delete;
    Catalog& operator=(const Catalog&) = delete;

    /// The stage that a tank has reached at that level.
    const Body& Evolved(const Body& first, int level) const;
    /// The number by which the game knows an attribute of a "player" object.
    int AttributeIndex(std::string_view name) const;

    Index<BuffKind> buffs{"buff"};
    Index<BulletKind> bullets{"bullet"};
    Index<Launcher> launchers{"launcher"};
    Index<Skill> skills{"skill"};
    Index<Body> bodies{"tank"};
    Index<Skills> skillsOfTanks{"role"};
    Index<PickUpKind> pickUps{"prop"};
    Index<GuardKind> guards{"guard"};
    Index<Level> levels{"ingame_level"};
    Index<RefreshRule> refreshRules{"refresh_rule"};
    Index<std::filesystem::path> mapFiles{"map"};
    /// For each story level with a guide, the rules that its steps ask for.
    std::map<int, std::vector<const RefreshRule*>> guideRules;

private:
    void ReadWeapons(const std::filesystem::path& resources);
    void ReadUnits(const std::filesystem::path& resources);
    void ReadPlaces(const std::filesystem::path& resources);
    void ReadAttributes(const std::filesystem::path& resources, const std::string& kind, int depth);

    std::map<std::string, int, std::less<>> m_attributes;
};

}  // namespace server::battle
