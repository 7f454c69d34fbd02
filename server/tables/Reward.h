#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace server {

enum class Goods { Gold = 1, Diamonds, Chip, Tank, Skin, TankTrial, SkinTrial, HeadBoard = 10 };

struct Reward {
    Goods kind = Goods::Gold;
    int id = 0;
    int count = 0;
};

using Rewards = std::vector<Reward>;

/// Reads "kind,id,count;kind,id,count", leaving out the entries of any other shape.
Rewards ParseRewards(std::string_view text);
std::string FormatRewards(const Rewards& rewards);

}  // namespace server
