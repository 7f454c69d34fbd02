/*
 * Shows rewards on a pop-up page, letting them pop in one at a time. Both Show and ShowAfterBattle
 * call Open to reset the page, AddRows to queue a row per reward, and StartRows to size the list
 * and begin. From then on the end of each row's animation brings in the next until m_pendingRows
 * is empty. Load must have run before, as it finds the nodes and notes the widest size of the
 * list.
 */
#include "Module/UI/Results/RewardPage.h"

#include "Module/UI/Common/Money.h"
#include "Module/UI/Common/Rewards.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"
#include "Public/Tools.h"
#include "engine/io/Files.h"
#include "engine/scene/Action.h"

namespace game {
namespace {

constexpr int kPopInAction = 8;
constexpr float kPopInScale = 2;
constexpr float kPopInSeconds = 0.3f;
constexpr float kTrialScale = 0.6f;
constexpr float kHeadBoardScale = 0.8f;

std::string Times(int count) {
    return tools::Format("x%d", count);
}

std::string Tries(int count) {
    return tools::Format("Try %d times", count);
}

}  // namespace

void RewardPage::Load() {
    m_page = LoadPiece("endreward", "pnl_endreward");
    m_list = Find(m_page, "lsv_reward");
    m_rowTemplate = Find(m_page, "pnl_reward_item");
    // Noted before StartRows ever narrows the list; afterwards the list's own size no longer tells
    // how much room the layout gives it.
    m_widestList = m_list->size().width;
}

void RewardPage::Show(const std::vector<oReward_Display_Params>& rewards, std::function<void()> onDone) {
    Open(false, std::move(onDone));
    // The page is shared with the results of battles, which may have left the button hidden.
    SetButtonVisible(true);
    for (const oReward_Display_Params& reward : rewards) AddRows(reward);
    StartRows();
}

void RewardPage::ShowAfterBattle(int gold, int exp, int chipId, int battlesLeft, std::function<void()> onDone) {
    Open(true, std::move(onDone));
    SetText(m_page, "txt_rest_reward_count", battlesLeft);
    // With no rewarded battles left the tip takes the place of the rows, and nothing is queued.
    if (battlesLeft == 0) return SetVisible(m_page, "txt_tip", true);
    // A chip id of 0 adds no row, so the fixed count of 1 does no harm when there is no chip.
    AddRows({.gold = gold, .exp = exp, .chip_id = chipId, .chip_count = 1});
    StartRows();
}

void RewardPage::SetButtonVisible(bool visible) {
    SetVisible(m_page, "btn_continue", visible);
}

void RewardPage::Open(bool afterBattle, std::function<void()> onDone) {
    SetVisible(m_page, "txt_rest_reward_count", afterBattle);
    SetVisible(m_page, "txt_rest_reward_title", afterBattle);
    SetVisible(m_page, "txt_tip", false);
    m_list->removeAllChildren();
    // Rows still waiting from an earlier showing must go, or they would pop in among the new ones.
    m_pendingRows.clear();
    ShowPopUp(m_page);
    OnPress(m_page, "btn_continue", [this, onDone = std::move(onDone)] {
        m_page->removeFromParent();
        if (onDone) onDone();
    });
}

void RewardPage::AddRows(const oReward_Display_Params& reward) {
    // For gold and diamonds the amount is passed as the id: 50 gold looks up id 50 and ends its
    // text in "x50". An id of 0 means that the reward is absent and adds no row.
    const auto add = [this](eRewardType kind, int id, const std::string& suffix, float scale = 1) {
        if (id == 0) return;
        const auto look = LookOf({.kind = kind, .id = id});
        if (TCHECK(look, "cant find reward %d of kind %d", id, kind)) AddRow(look->picture, look->name + suffix, scale);
    };
    add(eReward_Gold, reward.gold, Times(reward.gold));
    add(eReward_Diamond, reward.diamond, Times(reward.diamond));
    // Experience has a fixed icon and name, so it skips the lookup the other kinds go through.
    if (reward.exp != 0) AddRow(kExperienceIcon, "Experience" + Times(reward.exp));
    add(eReward_Chip, reward.chip_id, Times(reward.chip_count));
    add(eReward_Tank, reward.tank_id, "");
    add(eReward_Skin, reward.skin_id, "");
    add(eReward_TankTrial, reward.trial_tank_id, Tries(reward.tank_trial_count), kTrialScale);
    add(eReward_SkinTrial, reward.trial_skin_id, Tries(reward.skin_trial_count), kTrialScale);
    add(eReward_HeadBoard, reward.head_board_id, "", kHeadBoardScale);
}

void RewardPage::AddRow(const std::string& picture, std::string text, float scale) {
    // The row is only queued here. It joins the visible list when PopNextRow reaches it.
    const engine::Ref<engine::Node>& row = m_pendingRows.emplace_back(m_rowTemplate->clone());
    AddPicture(Find(row, "pnl_icon"), picture, scale);
    SetText(row, "txt_reword_kind", std::move(text));
}

void RewardPage::StartRows() {
    // More rows than the page has room for are scrolled.
    const float width = static_cast<float>(m_pendingRows.size()) * m_rowTemplate->size().width;
    // With rows 120 wide and room for 500, three rows give a list of 360. Six would need 720, so
    // the list stays at 500 and clips.
    m_list->setSize({std::min(width, m_widestList), m_list->size().height});
    m_list->setClipsChildren(width > m_widestList);
    PopNextRow();
}

void RewardPage::PopNextRow() {
    if (m_pendingRows.empty()) return;
    // The local reference keeps the node alive once the queue has let go of it.
    const engine::Ref<engine::Node> row = std::move(m_pendingRows.front());
    // Taken off the queue before the animation starts, so that the callback finds the following
    // row in front.
    m_pendingRows.pop_front();
    m_list->addChild(row);
    g_core->PlayEffect(engine::files().fullPath("audio/ui_reward.mp3").c_str());
    row->setScale(kPopInScale);
    // The row shrinks from double to normal size, and the callback then calls PopNextRow again.
    // The chain ends at the empty queue.
    g_core->RunActionWithEndCallback(kPopInAction, row, engine::action::scaleTo(kPopInSeconds, 1), 0,
                                     std::bind_front(&RewardPage::reward_action_callback, this));
}

void RewardPage::reward_action_callback(tcore::ICore*, int, engine::Node*, long long) {
    PopNextRow();
}

}  // namespace game
