#pragma once

#include <json/json.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "server/JsonText.h"
#include "server/accounts/Rules.h"

/// The JSON that the web API, the gate and the settlements have in common.
namespace server {

/// The game reads most numbers from strings.
inline Json::Value Decimal(std::int64_t number) {
    return std::to_string(number);
}

Json::Value Object(std::initializer_list<std::pair<const char*, Json::Value>> members);
/// {"code": 0, "value": ...}
Json::Value Success(Json::Value value);

/// An array of what `describe` makes of each element.
template <typename Range, typename Describe>
Json::Value ArrayOf(const Range& elements, Describe describe) {
    Json::Value array = Json::arrayValue;
    for (const auto& element : elements) array.append(describe(element));
    return array;
}

/// A player as a row of the friend list, a search result and the "friend_detail" of the gate.
Json::Value DescribeFriend(const Account& account);
Json::Value DescribeRewards(const std::vector<Granted>& rewards);

}  // namespace server
