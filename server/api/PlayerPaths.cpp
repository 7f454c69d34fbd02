/*
 * Describes players to themselves and to others, ranks them, and pays out the seasons that have
 * ended. Other players are reached by id through FindPlayer, which hands out a copy, so looking
 * somebody up cannot change them. The three rankings differ only in the merit they pass to
 * RankPage. CollectSeasonReward is the one handler here that alters the account.
 */
#include <algorithm>
#include <utility>

#include "server/accounts/Calendar.h"
#include "server/api/Call.h"

namespace server::api {
namespace {

// Limits three things: the page number, the size of a page and the players that a ranking covers.
constexpr int kLongestRankList = 100;

Json::Value DescribeStatistics(const Account& account) {
    // The plain totals are of this season, and those with "his_" of all time. The chaos and team
    // counts come from `account.deeds`, not from today's.
    const Statistics& season = account.season.statistics;
    return Object({{"account", Decimal(account.id)},
                   {"rank_id", Decimal(account.standing.rank)},
                   {"star", Decimal(account.standing.stars)},
                   {"chaos_times", Decimal(CountOf(account.deeds, Deed::ChaosBattle))},
                   {"group_times", Decimal(CountOf(account.deeds, Deed::TeamBattle))},
                   {"total_game_nums", Decimal(season.games)},
                   {"kill_numbers", Decimal(season.kills)},
                   {"first_times", Decimal(season.firstPlaces)},
                   {"season_max", Decimal(season.bestLevel)},
                   {"his_total_game_nums", Decimal(account.allTime.games)},
                   {"his_kill_numbers", Decimal(account.allTime.kills)},
                   {"his_first_times", Decimal(account.allTime.firstPlaces)},
                   {"his_max", Decimal(account.allTime.bestLevel)}});
}

Json::Value DescribeProfile(const Account& account) {
    return Object({{"account", Decimal(account.id)},
                   {"name", account.name},
                   {"tank_id", Decimal(account.lastTank)},
                   {"head_board", Decimal(account.headBoard)},
                   {"headimgurl", account.headUrl}});
}

/// Never empty, since the game looks for a favourite tank even before the first battle.
std::map<int, int> BattlesByTank(const Account& account) {
    // A copy, so that the added entry does not end up in the account.
    std::map<int, int> battles = account.battlesByTank;
    // Leaves an existing count alone: a last tank with 12 battles keeps its 12, and only a missing
    // one gets 0.
    battles.emplace(account.lastTank, 0);
    return battles;
}

Json::Value OwnStatistics(const Call&, const Account& account) {
    const auto describeTank = [](const auto& tank) {
        return Object({{"tank_id", Decimal(tank.first)}, {"use_times", Decimal(tank.second)}});
    };
    const auto describeBoard = [](int board) { return Object({{"head_board", Decimal(board)}}); };
    return Object({{"rank", DescribeStatistics(account)},
                   {"tank", ArrayOf(BattlesByTank(account), describeTank)},
                   {"head_board", ArrayOf(account.headBoards, describeBoard)}});
}

Account FindPlayer(const Call& call, AccountId id) {
    std::optional<Account> player = call.accounts.Find(id);
    // An account without a name is treated as if it did not exist.
    Require(player && !player->name.empty(), Refusal::NoSuchPlayer);
    // `*player` alone would copy the whole account, since it is not a plain local variable.
    return std::move(*player);
}

Json::Value Friends(const Call& call, const Account& account) {
    // Relies on each friend's id leading to an account with a name, as FindPlayer refuses the
    // request otherwise.
    const auto describe = [&call](AccountId id) { return DescribeFriend(FindPlayer(call, id)); };
    return Object({{"friend", ArrayOf(account.friends, describe)}});
}

Json::Value Search(const Call& call, const Account&) {
    // Without an id the search is for 0, so it goes through the same lookup and refusal.
    return DescribeFriend(FindPlayer(call, call.Id("search_id").value_or(0)));
}

Json::Value Detail(const Call& call, const Account&) {
    const Account player = FindPlayer(call, call.Id("detail_id").value_or(0));
    Json::Value profile = DescribeProfile(player);
    profile["level"] = Decimal(player.level);
    profile["exp"] = Decimal(player.exp);

    // Kept in a variable because max_element returns an iterator into it.
    const std::map<int, int> tanks = BattlesByTank(player);
    // Reading the result without a check is right only because BattlesByTank is never empty. In a
    // tie the lowest tank id wins: with 5 battles each in tanks 3 and 7, it is 3.
    const auto [tank, battles] = *std::ranges::max_element(tanks, {}, [](const auto& entry) { return entry.second; });
    const Json::Value favourite = Object({{"tank_id", Decimal(tank)},
                                          {"skin_id", Decimal(call.rules.roles.At(tank).Int("skin_default"))},
                                          {"use_times", Decimal(battles)}});
    return Object({{"player", profile}, {"rank", DescribeStatistics(player)}, {"tank", favourite}});
}

Json::Value DescribeRankRow(const Account& account) {
    Json::Value row = DescribeProfile(account);
    row["account_level"] = Decimal(account.level);
    row["rank_id"] = Decimal(account.standing.rank);
    row["star"] = Decimal(account.standing.stars);
    row["score"] = Decimal(account.season.statistics.score);
    row["kill_num"] = Decimal(account.season.statistics.kills);
    row["total_game_nums"] = Decimal(account.season.statistics.games);
    return row;
}

/// A page of everybody, in falling order of `merit`.
template <typename Merit>
Json::Value RankPage(const Call& call, Merit merit) {
    const int page = call.Count("page", kLongestRankList);
    const int pageSize = call.Count("count", kLongestRankList);
    std::vector<Account> players;
    // Copies are taken because the players are sorted and read after ForEach has returned.
    call.accounts.ForEach([&players](const Account& player) { players.push_back(player); });
    // Players of equal merit stay in the order of ForEach. Each request sorts afresh, so pages fit
    // together only while that order and the merits stay the same.
    std::ranges::stable_sort(players, std::ranges::greater(), merit);

    // Also what the game gets as "count". Of 250 players 100 are listed: at 20 a page, page 5
    // shows places 80 to 99 and page 6 is empty.
    const int total = std::min(static_cast<int>(players.size()), kLongestRankList);
    Json::Value rows = Json::arrayValue;
    for (int place = (page - 1) * pageSize; place < std::min(page * pageSize, total); ++place) {
        rows.append(DescribeRankRow(players[place]));
    }
    return Object({{"count", Decimal(total)}, {"page", Decimal(page)}, {"list", rows}});
}

Json::Value ByStars(const Call& call, const Account&) {
    // Pairs compare the rank first, and stars only decide between equal ranks: rank 5 with no star
    // stands above rank 4 with 9.
    return RankPage(call, [](const Account& player) { return std::pair(player.standing.rank, player.standing.stars); });
}

Json::Value ByScore(const Call& call, const Account&) {
    return RankPage(call, [](const Account& player) { return player.season.statistics.score; });
}

Json::Value ByKills(const Call& call, const Account&) {
    return RankPage(call, [](const Account& player) { return player.season.statistics.kills; });
}

Json::Value CollectSeasonReward(const Call& call, Account& account) {
    Rewards rewards;
    Standing last;
    // Takes the list and leaves an empty one behind, so a second request finds no season to pay
    // for. The rewards of several ended seasons are put together.
    for (const Standing& ended : std::exchange(account.endedSeasons, {})) {
        std::ranges::copy(call.rules.ranks.At(ended.rank).RewardList("season_reward"), std::back_inserter(rewards));
        // After the loop this is the last season in the list, or a default Standing if there was
        // none.
        last = ended;
    }
    // Depends on the rewards, not on the seasons: one that ended at a rank without a reward still
    // gives 0.
    return Object({{"res", Decimal(!rewards.empty())},
                   {"res_day", Moment::Now().daysLeftInMonth},
                   {"old_rank_id", Decimal(last.rank)},
                   {"old_star", Decimal(last.stars)},
                   {"reward", call.Grant(account, rewards)}});
}

}  // namespace

Paths PlayerPaths() {
    return {{"account/get_account_info", OwnStatistics},
            {"friend/get_friend", Friends},
            {"friend/search_player", Search},
            {"friend/player_detail", Detail},
            {"rank/get_rank_star_page", ByStars},
            {"rank/get_rank_score_page", ByScore},
            {"rank/get_rank_kill_page", ByKills},
            {"rank/init_rank", CollectSeasonReward}};
}

}  // namespace server::api
