#pragma once

#include <memory>
#include <optional>

#include "Proto/Game.pb.h"
#include "server/battle/Battle.h"
#include "server/battle/world/Refresher.h"
#include "server/battle/world/World.h"

namespace server::battle {

/// What a battle is made from. The catalog and the accounts outlive it.
struct Setting {
    const Catalog& catalog;
    Accounts& accounts;
    Match match;
};

/// The rules of one match type: who takes part, what appears, who comes back, when it ends and what it pays. This class
/// does what "gamematch.xml" says of all five.
class Mode {
public:
    virtual ~Mode() = default;

    World& GetWorld() { return m_world; }
    Time EndsAt() const { return m_endsAt; }

    /// Follows each step of the world.
    virtual void Step();
    /// Won or lost before the time is up.
    virtual bool IsDecided() const { return false; }
    /// Writes the results to the accounts. Called once.
    virtual oSERVER_GAME_SETTLEMENT Settle() = 0;
    /// The player has walked out, and nothing is settled.
    virtual bool IsAbandoned() const { return false; }

    /// The mode's own fields of the snapshot that a game gets when it joins, and what must follow that snapshot.
    virtual void Describe(oSERVER_GAME_INFO& info) const;
    virtual void Greet(const Unit& /*member*/) {}
    /// The messages that are not about driving and shooting.
    virtual void OnMessage(Unit& member, int id, std::string_view body);

protected:
    static constexpr int kOwnGroup = 1;

    /// `level` may name a map or a length other than the match type's.
    Mode(const Setting& setting, const Record& level);

    /// The members, and then bots up to the match type's number.
    std::vector<Match::Member> Roster();
    void AddPlayer(const Match::Member& member, int group, int level);
    /// Gives a player that tank with the account's skin and chips.
    void EquipFromAccount(Unit& unit, const Match::Member& member);
    /// Runs the match type's refresh rules, but for those that make one of these guards.
    void StartRefreshing(const std::vector<const GuardKind*>& except = {});

    int StartLevel() const { return m_rules.Int("start_level"); }
    /// Counting the one it is in.
    int LivesLeft(const Unit& unit) const;
    Vec PlaceForPlayer(const Unit& unit);
    oSERVER_GAME_SETTLEMENT Settlement(std::string result, FError code = ERROR_NO_ERROR) const;

    Accounts& m_accounts;
    const Match m_match;
    const Record& m_rules;
    const int m_map;
    World m_world;

private:
    bool MayReviveAfter(const Unit& unit, int waitMs) const;

    const Time m_endsAt;
    Refresher m_refresher;
};

std::unique_ptr<Mode> MakeChaos(const Setting& setting);
std::unique_ptr<Mode> MakeTeam(const Setting& setting);
std::unique_ptr<Mode> MakeExpedition(const Setting& setting);
std::unique_ptr<Mode> MakeBoss(const Setting& setting);
std::unique_ptr<Mode> MakeStory(const Setting& setting);

/// Nothing when the bytes are not such a message.
template <typename Message>
std::optional<Message> Parse(std::string_view body) {
    Message message;
    if (!message.ParseFromArray(body.data(), static_cast<int>(body.size()))) return std::nullopt;
    return message;
}

}  // namespace server::battle
