#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class ImageView;
class Text;
}  // namespace engine

/// The kinds of reward, as servers and tables number them.
enum eRewardType : int {
    eReward_Gold = 1,
    eReward_Diamond = 2,
    eReward_Chip = 3,
    eReward_Tank = 4,
    eReward_Skin = 5,
    eReward_TankTrial = 6,
    eReward_SkinTrial = 7,
    eReward_HeadBoard = 10,
};

namespace game {

struct Reward {
    int kind = 0;
    int id = 0;
    int count = 0;
};

/// Reads "kind,id,count". Nothing when a field is missing.
std::optional<Reward> ParseReward(std::string_view text);
/// Reads rewards joined by ";". One that lacks a field keeps its place, with the kind 0.
std::vector<Reward> ParseRewards(std::string_view text);

/// What the id of a chip reward names.
enum class ChipSource { Chip, RandomPack };

struct RewardLook {
    /// A trial has its trial icon.
    std::string picture;
    /// "Coins", "Diamond", or the name of the chip, tank, skin or head board.
    std::string name;
};

/// Nothing for an unknown kind, or an id that its table lacks.
std::optional<RewardLook> LookOf(const Reward& reward, ChipSource chips = ChipSource::Chip);

/// Fills an icon and the "x" and count beside it, which a tank or a skin has not. False, with both left as they are,
/// when the reward has no look.
bool ShowRewardSlot(const Reward& reward, ChipSource chips, engine::ImageView* icon, engine::Text* count);

}  // namespace game
