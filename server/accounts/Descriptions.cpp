/*
 * Builds the JSON pieces that replies share. Rows are put together from name and value pairs, with
 * their numbers written as decimal strings, and can then be wrapped as a successful answer.
 */
#include "server/accounts/Descriptions.h"

namespace server {

Json::Value Object(std::initializer_list<std::pair<const char*, Json::Value>> members) {
    // Starting from an object value makes an empty list come out as {} and not as null. A name
    // given twice keeps its last value.
    Json::Value object = Json::objectValue;
    for (const auto& [name, value] : members) object[name] = value;
    return object;
}

Json::Value Success(Json::Value value) {
    // The code stays a real number, unlike the numbers in the rows below.
    return Object({{"code", 0}, {"value", std::move(value)}});
}

Json::Value DescribeFriend(const Account& account) {
    return Object({{"target", Decimal(account.id)},
                   {"name", account.name},
                   {"level", Decimal(account.level)},
                   {"rank_id", Decimal(account.standing.rank)},
                   {"star", Decimal(account.standing.stars)},
                   {"tank_id", Decimal(account.lastTank)},
                   {"head_board", Decimal(account.headBoard)},
                   {"headimgurl", account.headUrl}});
}

// The amount is the count of the reward itself. Any surplus and the gold for it stand beside it
// and are not subtracted.
Json::Value DescribeRewards(const std::vector<Granted>& rewards) {
    return ArrayOf(rewards, [](const Granted& granted) {
        return Object({{"type", Decimal(static_cast<int>(granted.reward.kind))},
                       {"amount", Decimal(granted.reward.count)},
                       {"param", Decimal(granted.reward.id)},
                       {"param_res", Decimal(granted.chip)},
                       {"is_full", Decimal(granted.surplus)},
                       {"convert_gold", Decimal(granted.surplusGold)}});
    });
}

}  // namespace server
