/*
 * Shows the star chests of one story chapter and has the server open them. Store takes in the
 * progress of all chapters, and Show joins one chapter's progress with the configured chests to
 * build the rows. Holding a chest that can be opened sends a request, and OnChestOpened then marks
 * it, records it and hands over the rewards. Launch must run first, since it registers the handler
 * for that reply.
 */
#include "Module/UI/Modes/ChapterChests.h"

#include "Module/Interface/IConfig.h"
#include "Module/Interface/IUIMain.h"
#include "Module/UI/Common/Money.h"
#include "Module/UI/Common/Rewards.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"
#include "engine/scene/Action.h"

namespace game {
namespace {

constexpr int kOpenChest = 59;
constexpr const char* kChestList = "pnl_plots/lsv_reward_list";
constexpr const char* kChestLight = "ui/task/img_light.png";

std::string Describe(const Reward& reward) {
    // A reward without a known look gives an empty text, which Contents passes over.
    const std::optional<RewardLook> look = LookOf(reward);
    if (!look) return {};
    switch (reward.kind) {
        case eReward_Gold: return tools::Format("%d coin", reward.count);
        case eReward_Diamond: return tools::Format("%d Diamond", reward.count);
        case eReward_Chip: return tools::Format("%s chip x %d", look->name.c_str(), reward.count);
        case eReward_TankTrial:
        case eReward_SkinTrial: return tools::Format("%s %d time try", look->name.c_str(), reward.count);
        default: return look->name;
    }
}

std::string Contents(const oChapterConfig& chest) {
    std::string text;
    for (const Reward& reward : ParseRewards(chest.reward)) {
        const std::string words = Describe(reward);
        // The separator needs text on both sides, so an unknown reward leaves no gap: 100 gold, an
        // unknown reward and 5 diamonds become "100 coin、5 Diamond".
        if (!text.empty() && !words.empty()) text += "、";
        text += words;
    }
    return text;
}

/// A chest glows while it can be opened, which is when there is an `open`. Any chest tells its contents while held.
void ShowChestState(const engine::Node* chest, bool opened, const TouchAction& open) {
    SetVisible(chest, "img_received", opened);
    engine::ImageView* light = Find<engine::ImageView>(chest, "img_light");
    // This also runs on a chest that was glowing until it was opened, so the old endless fade has
    // to stop before the light is set anew.
    light->stopAllActions();
    light->setVisible(open != nullptr);
    if (opened) light->setPicture(kChestLight);
    if (open)
        light->runAction(engine::action::repeatForever(
            engine::action::sequence({engine::action::fadeIn(1), engine::action::fadeOut(1)})));

    engine::Node* tip = Find(chest, "img_tip_bg");
    // The action is captured by copy because the press comes long after this call has returned.
    const auto press = [open, tip] {
        if (open) open();
        tip->setVisible(true);
    };
    OnHold(Find<engine::Widget>(chest, "btn_box"), press, [tip] { tip->setVisible(false); });
}

}  // namespace

void ChapterChests::Launch() {
    RegisterReply(kOpenChest, HANDLER(ChapterChests::OnChestOpened));
}

void ChapterChests::Store(const JsonNode& chapters) {
    // Anything but a list keeps the progress already known, while a list, even an empty one,
    // replaces all of it.
    if (!chapters.IsArray()) return;
    m_chapters.clear();
    for (const JsonNode& entry : chapters.Items()) {
        JsonFields fields(entry);
        const int chapter = fields.TextInt("chapter_id");
        Chapter_Info info{.stars = fields.TextInt("star")};
        for (const JsonNode& chest : fields.Array("complete_list").Items()) {
            if (const auto id = chest.AnyInt()) info.opened.insert(*id);
        }
        // An entry with missing fields is dropped whole. If a chapter is listed twice, the first
        // complete entry stays, because emplace does not overwrite.
        if (fields.Complete()) m_chapters.emplace(chapter, std::move(info));
    }
}

int ChapterChests::StarsOf(int chapter) const {
    // Looks up with find, so that asking about an unknown chapter gives 0 without adding an entry.
    const auto found = m_chapters.find(chapter);
    return found == m_chapters.end() ? 0 : found->second.stars;
}

void ChapterChests::Show(int chapter) {
    m_shownChapter = chapter;
    // A chapter without stored progress gets an entry here with no stars and no opened chests.
    const Chapter_Info& progress = m_chapters[chapter];
    engine::Node* list = Find(CurrentRoot(), kChestList);
    list->removeAllChildren();
    for (const auto& [id, config] : g_config->GetAllChapterConfigInfo()) {
        if (config.chapter != chapter) continue;
        engine::Node* chest = AddRow(list, Find(CurrentRoot(), "pnl_plots/pnl_star_reward"));
        // The tag is how OnChestOpened finds this row again from the id in the reply.
        chest->setTag(id);
        SetText(chest, "txt_star_count", tools::Format("x%d", config.star_count));
        SetVisible(chest, "img_tip_bg", false);
        SetText(chest, "img_tip_bg/txt_tip", Contents(config));

        const bool opened = progress.opened.contains(id);
        TouchAction open;
        // Reaching the number exactly is enough: a chest for 10 stars opens at 10 but not at 9.
        // Otherwise the action stays empty, and holding the chest only shows its contents.
        if (!opened && progress.stars >= config.star_count) {
            open = [this, chestId = id] { request_plot_get_chapter_reward(chestId); };
        }
        ShowChestState(chest, opened, open);
    }
}

void ChapterChests::request_plot_get_chapter_reward(int chestId) {
    WebRequest(kOpenChest, "/tank/task/get_plot_reward", this, 0, WebRequest::Spends::Yes)
        .Account()
        .Token()
        .Param("id", chestId)
        .Send("");
}

void ChapterChests::OnChestOpened(const Reply& reply) {
    if (!InScene("plot")) return;
    if (!reply.Succeeded()) return ShowTokenError(reply);
    JsonFields fields(reply.Value());
    const int id = fields.TextInt("id");
    const JsonNode rewards = fields.Array("reward");
    // An incomplete reply changes nothing: the chest is not marked and no reward is dealt.
    if (!fields.Complete()) return;

    // The row can be gone if the list was rebuilt meanwhile. The empty action ends the glow and
    // keeps later presses from asking again.
    if (const engine::Node* chest = Find(CurrentRoot(), kChestList)->childWithTag(id)) ShowChestState(chest, true, {});
    m_chapters[m_shownChapter].opened.insert(id);
    g_uimain->response_reward_deal(rewards, {});
    UpdateMoney();
}

}  // namespace game
