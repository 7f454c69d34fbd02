/*
 * Plays a story level for one player, who wins by destroying a wanted number of each kind of guard
 * and loses when no life is left. The constructor divides the targets between the squad and the
 * rules that the guide calls for. The squad stays out until each of those rules has been run by a
 * message, and after that Step refills it every second. Leaving only sets a flag and answers,
 * without settling anything.
 */
#include "server/accounts/Accounts.h"
#include "server/battle/modes/Mode.h"
#include "server/battle/modes/Squad.h"

namespace server::battle {
namespace {

constexpr int kEnemiesAtOnce = 4;
constexpr int kMaxStars = 3;

class Story : public Mode {
public:
    Story(const Setting& setting, const Record& level)
        : Mode(setting, level), m_squad(kEnemiesAtOnce, level.Int("enemy_level")) {
        // A level without a guide keeps the list empty, so the squad has all the targets and takes
        // the field at once.
        if (const auto guide = m_world.catalog.guideRules.find(m_match.levelId);
            guide != m_world.catalog.guideRules.end())
            m_guideRules = guide->second;

        Match::Member member = m_match.members.front();
        // The level may prescribe the tank; skin and plan stay as the match gave them.
        if (level.Int("use_role") > 0) member.tankId = level.Int("use_role");
        AddPlayer(member, kOwnGroup, level.Int("tank_level"));

        const std::vector<int> pairs = level.Ints("enemys");
        std::vector<const GuardKind*> kinds;
        // The list holds pairs of kind and number: 12, 3, 15, 1 means three of kind 12 and one of
        // kind 15. A last number without a partner is passed over.
        for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
            kinds.push_back(&m_world.catalog.guards[pairs[i]]);
            // Added rather than set, so a kind that is listed twice wants both numbers.
            m_targets[pairs[i]] += pairs[i + 1];
            // With five wanted and two called by the guide, three are enlisted; if the guide
            // brings them all, none.
            for (int left = pairs[i + 1] - CalledByGuide(*kinds.back()); left > 0; --left)
                m_squad.Enlist(*kinds.back());
        }
        // The target kinds are left out, so the match type's own rules do not bring in more of
        // them.
        StartRefreshing(kinds);
        Reinforce();
    }

    void Step() override {
        Mode::Step();
        if (m_world.Every(kSecondMs)) Reinforce();
    }

    bool IsDecided() const override { return IsWon() || LivesLeft(Hero()) == 0; }
    bool IsAbandoned() const override { return m_isAbandoned; }

    void Greet(const Unit& member) override {
        oSERVER_DEATH_MONSTER_INFO info;
        for (const auto& [kind, wanted] : m_targets) {
            oDeathMonsterInfo& entry = *info.add_monster_list();
            entry.set_monster_id(kind);
            // Capped at the target: five destroyed of three wanted shows as 3.
            entry.set_count(std::min(CountOf(m_world.destroyedGuards, kind), wanted));
        }
        m_world.audience.Tell(member.id, SERVER_DEATH_MONSTER_INFO, info);
    }

    void OnMessage(Unit& member, int id, std::string_view body) override {
        if (id == CLIENT_LEAVE_PLOT_REQ) return Leave(member);
        if (id != CLIENT_TEACH_REFRESH_RULE_REQ) return Mode::OnMessage(member, id, body);
        if (const auto request = Parse<oCLIENT_TEACH_REFRESH_RULE_REQ>(body)) RunGuideRule(request->refresh_id());
    }

    oSERVER_GAME_SETTLEMENT Settle() override {
        if (!IsWon()) return Settlement({}, ERROR_PLOT_FAILED);
        // Stars are the lives left, from 1 to 3. A player who wins while losing the last life
        // still gets one, and so does one with unlimited revivals, for whom LivesLeft is 1.
        const int stars = std::clamp(LivesLeft(Hero()), 1, kMaxStars);
        return Settlement(SettleStory(m_accounts, Hero().id, m_match.levelId, stars));
    }

private:
    const Unit& Hero() const { return *m_world.players.front(); }

    bool IsWon() const {
        return std::ranges::all_of(m_targets, [this](const auto& wanted) {
            return CountOf(m_world.destroyedGuards, wanted.first) >= wanted.second;
        });
    }

    /// The targets that the guide calls for are its to bring in.
    int CalledByGuide(const GuardKind& kind) const {
        int count = 0;
        // Compared by address, as the rules and the level both refer to the one entry in the
        // catalog.
        for (const RefreshRule* const rule : m_guideRules)
            if (rule->guard == &kind) count += rule->count;
        return count;
    }

    /// The other enemies leave a pupil alone until the guide has asked for all that it will.
    void Reinforce() {
        // The set drops rules listed twice. Only ids found in the guide's list are recorded as
        // run, so equal sizes mean that all have been asked for.
        if (m_guideRulesRun.size() == std::set(m_guideRules.begin(), m_guideRules.end()).size())
            m_squad.Reinforce(m_world);
    }

    /// A guide starts over when its game reconnects, so a rule may be asked for again.
    void RunGuideRule(int id) {
        const auto rule = std::ranges::find(m_guideRules, id, &RefreshRule::id);
        if (rule == m_guideRules.end()) return;
        // A repeated rule brings its guards again but is recorded once, so the comparison in
        // Reinforce still holds.
        m_guideRulesRun.insert(id);
        Refresh(m_world, **rule);
    }

    void Leave(const Unit& member) {
        m_isAbandoned = true;
        oSERVER_LEAVE_PLOT_AWS answer;
        answer.set_code(ERROR_NO_ERROR);
        m_world.audience.Tell(member.id, SERVER_LEAVE_PLOT_AWS, answer);
    }

    /// How many of each kind of guard are to be destroyed.
    std::map<int, int> m_targets;
    Squad m_squad;
    std::vector<const RefreshRule*> m_guideRules;
    std::set<int> m_guideRulesRun;
    bool m_isAbandoned = false;
};

}  // namespace

std::unique_ptr<Mode> MakeStory(const Setting& setting) {
    return std::make_unique<Story>(setting, setting.accounts.GetRules().storyLevels.At(setting.match.levelId));
}

}  // namespace server::battle
