/*
 * Turns reward texts into records and records into a picture, a name and a count on screen.
 * ParseRewards cuts a list into pieces for ParseReward, LookOf picks the config table by the
 * reward's kind, and ShowRewardSlot writes the look into widgets. Trouble travels as an empty
 * optional, down to the false that tells the caller the slot was not filled.
 */
#include "Module/UI/Common/Rewards.h"

#include "Module/Interface/IConfig.h"
#include "Module/UI/Common/Money.h"
#include "Module/UI/Common/Pictures.h"
#include "Module/UI/Common/Texts.h"
#include "Public/Tools.h"

namespace game {
namespace {

// The member pointers say which columns hold the picture and the name, so one function serves
// tables of different record types. A null record is accepted, which lets callers pass a lookup
// straight in.
template <class Record>
std::optional<RewardLook> Look(const Record* record, int32_t Record::*picture, std::string Record::*name) {
    if (!record) return std::nullopt;
    return RewardLook{PicturePath(record->*picture), record->*name};
}

}  // namespace

std::optional<Reward> ParseReward(std::string_view text) {
    const std::vector<int> fields = SplitNumbers(text, ',');
    // Empty pieces are dropped before the count, so "1,,50" has two fields and is refused. Fields
    // after the third are ignored.
    if (fields.size() < 3) return std::nullopt;
    return Reward{.kind = fields[0], .id = fields[1], .count = fields[2]};
}

// "1,0,100;4,7;2,0,5" gives three rewards, the middle one with kind 0, for which LookOf finds
// nothing.
std::vector<Reward> ParseRewards(std::string_view text) {
    std::vector<Reward> rewards;
    for (const std::string& piece : Split(text, ';')) rewards.push_back(ParseReward(piece).value_or(Reward{}));
    return rewards;
}

std::optional<RewardLook> LookOf(const Reward& reward, ChipSource chips) {
    // Both lookups run before the kind is known, so for other kinds the id may match nothing here;
    // the null is then simply unused.
    const oRoleConfig* role = g_config->GetAllRoleInfo().Find(reward.id);
    const oSkinConfig* skin = g_config->GetAllSkinInfo().Find(reward.id);
    switch (reward.kind) {
        case eReward_Gold: return RewardLook{kGoldIcon, "Coins"};
        case eReward_Diamond: return RewardLook{kDiamondIcon, "Diamond"};
        case eReward_Chip:
            if (chips == ChipSource::Chip) {
                return Look(g_config->GetAllChipInfo().Find(reward.id), &oChipConfig::icon, &oChipConfig::name);
            }
            return Look(g_config->GetAllRandomChipConfig().Find(reward.id), &oRandomChipConfig::icon,
                        &oRandomChipConfig::dsc);
        case eReward_Tank: return Look(role, &oRoleConfig::icon, &oRoleConfig::name);
        case eReward_Skin: return Look(skin, &oSkinConfig::icon, &oSkinConfig::description);
        case eReward_TankTrial: return Look(role, &oRoleConfig::trial_icon, &oRoleConfig::name);
        case eReward_SkinTrial: return Look(skin, &oSkinConfig::trial_icon, &oSkinConfig::description);
        case eReward_HeadBoard:
            return Look(g_config->GetAllHeadboardConfig().Find(reward.id), &oHeadboardConfig::res,
                        &oHeadboardConfig::name);
        default: return std::nullopt;
    }
}

bool ShowRewardSlot(const Reward& reward, ChipSource chips, engine::ImageView* icon, engine::Text* count) {
    const std::optional<RewardLook> look = LookOf(reward, chips);
    if (!look) return false;
    icon->setPicture(look->picture);
    count->setText(tools::Format("x%d", reward.count));
    // Visibility is written both ways, so a slot that showed a tank gets its count back when
    // reused for coins.
    count->setVisible(reward.kind != eReward_Tank && reward.kind != eReward_Skin);
    return true;
}

}  // namespace game
