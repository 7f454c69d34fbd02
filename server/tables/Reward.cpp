/*
 * Converts rewards between the text form of the tables and `Rewards`, in the same order both ways.
 */
#include "server/tables/Reward.h"

#include "server/tables/Table.h"

namespace server {

Rewards ParseRewards(std::string_view text) {
    Rewards rewards;
    for (const std::string_view entry : Split(text, ";")) {
        const std::vector<int> fields = ParseInts(entry);
        // "1,0,500;3,7" gives one reward, 500 of `Goods::Gold`, because the second entry has two
        // fields. The kind is not checked against the enumerators.
        if (fields.size() == 3) rewards.push_back({static_cast<Goods>(fields[0]), fields[1], fields[2]});
    }
    return rewards;
}

std::string FormatRewards(const Rewards& rewards) {
    std::string text;
    for (const auto& [kind, id, count] : rewards) {
        if (!text.empty()) text += ';';
        text += std::to_string(static_cast<int>(kind)) + ',' + std::to_string(id) + ',' + std::to_string(count);
    }
    return text;
}

}  // namespace server
