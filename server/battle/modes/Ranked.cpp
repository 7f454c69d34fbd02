// The two modes in which players fight each other for score until the time is up.

#include "server/battle/modes/Mode.h"

namespace server::battle {
namespace {

/// Best first.
std::vector<RankedResult> ResultsOf(const World& world) {
    std::vector<RankedResult> results;
    for (const Unit* const unit : world.players)
        results.push_back({.account = unit->id,
                           .choice = unit->choice,
                           .group = unit->group,
                           .kills = unit->tally.kills,
                           .deaths = unit->tally.deaths,
                           .assists = unit->tally.assists,
                           .score = unit->tally.score,
                           .level = unit->level});
    // Stable, so equal scores stay in the order of the world's players.
    std::ranges::stable_sort(results, std::greater(), &RankedResult::score);
    return results;
}

// Everyone against everyone: each player has a group of its own, numbered upwards from 1.
class Chaos : public Mode {
public:
    explicit Chaos(const Setting& setting) : Mode(setting, {}) {
        int group = kOwnGroup;
        for (const Match::Member& member : Roster()) AddPlayer(member, group++, StartLevel());
        StartRefreshing();
    }

    oSERVER_GAME_SETTLEMENT Settle() override {
        std::vector<RankedResult> results = ResultsOf(m_world);
        // Places follow the sorted order and are not shared: scores of 50, 50 and 30 give 1, 2 and
        // 3.
        int place = 0;
        for (RankedResult& result : results) result.place = ++place;
        return Settlement(SettleRanked(m_accounts, GameMode::Chaos, results));
    }
};

// Two groups, filled in roster order and judged by the sum of their players' scores. Here a
// result's place holds won, lost or drew instead of a rank.
class Team : public Mode {
public:
    explicit Team(const Setting& setting) : Mode(setting, {}) {
        const int teamSize = m_rules.Int("member_count");
        // The number of players grows with each call, so with a team size of five the first five
        // join the own group and the rest the other. The roster lists members before bots, so
        // members fill the own group first.
        for (const Match::Member& member : Roster())
            AddPlayer(member, std::ssize(m_world.players) < teamSize ? kOwnGroup : kOtherGroup, StartLevel());
        StartRefreshing();
    }

    void Describe(oSERVER_GAME_INFO& info) const override {
        Mode::Describe(info);
        // The game paints the start group red, which is the colour of enemies.
        info.set_start_group_id(kOtherGroup);
        // The first score belongs to the start group named above, so the two must be changed
        // together.
        info.set_one_score(ScoreOf(kOtherGroup));
        info.set_two_score(ScoreOf(kOwnGroup));
    }

    oSERVER_GAME_SETTLEMENT Settle() override {
        const int lead = ScoreOf(kOwnGroup) - ScoreOf(kOtherGroup);
        // On a draw this names the other group, which does no harm, as the lead is tested first
        // below. Sums of 40 and 43 give a lead of -3, and group 2 wins.
        const int winners = lead > 0 ? kOwnGroup : kOtherGroup;
        std::vector<RankedResult> results = ResultsOf(m_world);
        for (RankedResult& result : results)
            result.place = lead == 0 ? kTeamDrew : result.group == winners ? kTeamWon : kTeamLost;
        return Settlement(SettleRanked(m_accounts, GameMode::Team, results));
    }

private:
    static constexpr int kOtherGroup = 2;

    // Summed anew from the tallies at each call, so there is no total to keep in step.
    int ScoreOf(int group) const {
        int sum = 0;
        for (const Unit* const unit : m_world.players)
            if (unit->group == group) sum += unit->tally.score;
        return sum;
    }
};

}  // namespace

std::unique_ptr<Mode> MakeChaos(const Setting& setting) {
    return std::make_unique<Chaos>(setting);
}

std::unique_ptr<Mode> MakeTeam(const Setting& setting) {
    return std::make_unique<Team>(setting);
}

}  // namespace server::battle
