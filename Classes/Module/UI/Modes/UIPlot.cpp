/*
 * Shows the story's levels by chapter and starts their battles. Entering the scene requests the
 * progress; the reply fills the chests and m_stars, unlocks one more level and draws the chapter
 * to play next. A level's button opens a single shared box, whose start button leads to the event
 * that requests the team. Just before that request the level's stars are remembered, so that the
 * next drawing can animate the newly won ones. A level can be played exactly when m_stars has an
 * entry for it, even one of 0 stars.
 */
#include "Module/UI/Modes/UIPlot.h"

#include "Module/Interface/IConfig.h"
#include "Module/UI/Common/Modes.h"
#include "Module/UI/Common/Money.h"
#include "Module/UI/Common/Pictures.h"
#include "Module/UI/Common/Rewards.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"
#include "Proto/Common.pb.h"
#include "engine/scene/Action.h"

namespace game {
namespace {

constexpr const char* kScene = "plot";
constexpr int kGetProgress = 51;
constexpr int kStarsPerLevel = 3;
// The remainder of an id by this is the level's number within its chapter: id 203 is shown as
// "Level3".
constexpr int kLevelIdsPerChapter = 100;
constexpr int kRowsBeforeFocus = 2;
constexpr int kNoLevel = -1;
constexpr int kStarPopAction = 8;
constexpr const char* kDotList = "pnl_chapter_dots/lsv_chapter_dots";

const AllPlotConfig& Levels() {
    return g_config->GetAllPlotConfig();
}

// Also used as the number of the last chapter, so the titles have to be numbered from 1 without
// gaps.
int ChapterCount() {
    return static_cast<int>(Levels().chapter_titles.size());
}

/// Null after the last level, and after an unknown one.
const oPlotConfig* LevelAfter(int id) {
    const oPlotConfig* level = Levels().GetPlotConfigById(id);
    return level && level->next_plot != kNoLevel ? Levels().GetPlotConfigById(level->next_plot) : nullptr;
}

std::string LevelText(const oPlotConfig& level) {
    return tools::Format("Level%d", level.id % kLevelIdsPerChapter);
}

/// One after another. The list outlives its stars, and so every call of this.
void PopInStars(engine::Node* list, int count) {
    // Ends the chain, and also covers a level with nothing new. With a count of 2, the first star
    // shrinks to its normal size in half a second, then calls this with 1, whose star calls it
    // with 0.
    if (count <= 0) return;
    engine::Node* star = AddRow(list, Find(CurrentRoot(), "pnl_star"));
    g_core->PlayEffect("audio/ui_reward.mp3");
    star->setScale(2);
    const auto next = engine::action::call([list, count] { PopInStars(list, count - 1); });
    star->runAction(engine::action::sequence({engine::action::scaleTo(0.5f, 1), next}), kStarPopAction);
}

void ShowChapterHeading(int chapter) {
    const engine::Node* root = CurrentRoot();
    // The tag is the chapter number given in init_plot_list. The dot of the chapter on show is
    // disabled, the others are enabled again.
    for (const auto& dot : Find(root, kDotList)->children()) SetEnabled(dot, "btn_chapter", dot->tag() != chapter);
    const auto title = Levels().chapter_titles.find(chapter);
    const bool titled = title != Levels().chapter_titles.end();
    SetText(root, "pnl_plots/txt_chapter",
            tools::Format("Chapter - %d%s", chapter, titled ? title->second.c_str() : ""));
    SetVisible(root, "pnl_plots/txt_chapter", true);
    SetVisible(root, "pnl_btn/btn_arrow_left", chapter != 1);
    SetVisible(root, "pnl_btn/btn_arrow_right", chapter != ChapterCount());
}

}  // namespace

bool UIPlot::Initialize(tcore::ICore*) {
    g_uiplot = this;
    return true;
}

bool UIPlot::Launch(tcore::ICore* core) {
    core->RegisterEvent(EVENT_SWITCH_ACCOUNT, HANDLER(UIPlot::on_switch_account));
    // Loaded once and held by m_levelBox, so closing it only takes it off the scene, and the two
    // handlers set here serve every level.
    m_levelBox = LoadLayout("plotbox");
    OnPress(m_levelBox, "pnl_plot_box/btn_close", [this] { m_levelBox->removeFromParent(); });
    OnPress(m_levelBox, "pnl_plot_box/btn_start", [this] { on_click_plot_btn_start_plot_box(); });

    RegisterScene(kScene, HANDLER(UIPlot::on_scene_init), HANDLER(UIPlot::on_scene_enter));
    core->RegisterEvent(EVENT_PLOT_REQ_CREATE_TEAM, HANDLER(UIPlot::on_plot_req_create_team));
    FollowGoldExchange(kScene);
    RegisterReply(kGetProgress, HANDLER(UIPlot::OnProgress), [this] { request_plot_completion(); });
    m_chests.Launch();
    return true;
}

void UIPlot::on_scene_init(tcore::ICore*, tcore::ISceneLayer* layer) {
    // Both texts stay hidden until a chapter is drawn, as there is no progress to show before the
    // reply.
    SetVisible(layer->GetUIRoot(), "pnl_plots/txt_chapter", false);
    SetVisible(layer->GetUIRoot(), "pnl_plots/txt_star_count", false);
    init_plot_list(layer->GetUIRoot());
    BindModeButtons(layer, plot);
    BindButton(layer, "btn_arrow_left", HANDLER(UIPlot::ShowPreviousChapter));
    BindButton(layer, "btn_arrow_right", HANDLER(UIPlot::ShowNextChapter));
}

void UIPlot::ShowPreviousChapter() {
    if (m_chapter > 1) update_plot_list(m_chapter - 1);
}

void UIPlot::ShowNextChapter() {
    if (m_chapter < ChapterCount()) update_plot_list(m_chapter + 1);
}

void UIPlot::on_click_plot_btn_start_plot_box() {
    StartModeAfterGuide(plot);
}

void UIPlot::init_plot_list(const engine::Node* root) {
    engine::Node* dots = Find(root, kDotList);
    for (const auto& [number, title] : Levels().chapter_titles) {
        engine::Node* dot = AddRow(dots, Find(root, "pnl_chapter_dots/pnl_chapter_dot_item"));
        dot->setTag(number);
        OnPress(dot, "btn_chapter", [this, chapter = number] { update_plot_list(chapter); });
    }
    FitWidthToRows(dots);
}

void UIPlot::on_scene_enter(tcore::ICore*, tcore::ISceneLayer*) {
    // The arrows count from this, so it needs a valid chapter even before the reply picks one.
    m_chapter = 1;
    UpdateMoney();
    request_plot_completion();
    TrackScene();
}

void UIPlot::on_switch_account(tcore::ICore*) {
    // Otherwise the next account's stars in the same level would be compared with those of the
    // former account.
    m_challenge = {};
}

void UIPlot::request_plot_completion() {
    WebRequest(kGetProgress, "/tank/battle/get_plot", this).Account().Token().Send("Obtaining plot progress");
}

void UIPlot::OnProgress(const Reply& reply) {
    // The reply can come after the player has left, and the drawing below looks for this scene's
    // nodes under the current root.
    if (!InScene(kScene)) return;
    if (!reply.Succeeded()) return ShowTokenError(reply);
    // Stored first, because update_plot_list reads the chapter's star count and chests from here.
    m_chests.Store(reply.Value()["chapter_info"]);

    m_stars.clear();
    const oPlotConfig* focus = nullptr;
    for (const JsonNode& entry : reply.Value()["plot_info"].Items()) {
        JsonFields fields(entry);
        const int id = fields.TextInt("plot_id");
        const int stars = fields.TextInt("star");
        // The last entry decides where the list opens: on the level after it. If that entry is
        // incomplete or names the final level, the focus is null and chapter 1 opens.
        focus = fields.Complete() ? LevelAfter(id) : nullptr;
        if (fields.Complete()) m_stars[id] = std::clamp(stars, 0, kStarsPerLevel);
    }
    // Must precede the drawing, which takes a level's presence in m_stars to mean that it can be
    // played.
    UnlockNextLevel();
    update_plot_list(focus ? focus->chapter : 1, focus ? focus->id : 0);
}

void UIPlot::UnlockNextLevel() {
    if (m_stars.empty()) {
        if (!Levels().empty()) m_stars.emplace(Levels().begin()->first, 0);
    } else if (const oPlotConfig* next = LevelAfter(m_stars.rbegin()->first)) {
        m_stars.emplace(next->id, 0);
    }
}

void UIPlot::update_plot_list(int chapter, int focusLevel) {
    m_chapter = chapter;
    ShowChapterHeading(chapter);

    const engine::Node* root = CurrentRoot();
    auto* list = Find<engine::ListView>(root, "pnl_plots/lsv_plot_list");
    list->removeAllChildren();
    const std::vector<const oPlotConfig*> levels = Levels().GetPlotsOfChapter(chapter);
    for (const oPlotConfig* level : levels) ShowLevel(AddRow(list, Find(root, "pnl_plot")), *level);
    // Keeps two rows above the focus. For level 205 this is 5 - 1 - 2 = 2, while the level itself
    // is at index 4. The result is negative for a chapter's first two levels and for a focus of 0.
    list->jumpToRow(focusLevel % kLevelIdsPerChapter - 1 - kRowsBeforeFocus);

    SetText(root, "pnl_plots/txt_star_count",
            tools::Format("%d/%zu", m_chests.StarsOf(chapter), kStarsPerLevel * levels.size()));
    SetVisible(root, "pnl_plots/txt_star_count", true);
    m_chests.Show(chapter);
    // Cleared only after the rows are drawn, since ShowLevel compares against it. From then on the
    // new stars count as old and don't pop in again when the chapter is redrawn.
    m_challenge = {};
}

void UIPlot::ShowLevel(const engine::Node* row, const oPlotConfig& level) {
    SetText(row, "txt_plot_title", level.plot_title);
    SetText(row, "txt_plot_id", LevelText(level));
    SetPicture(row, "img_plot_icon", PicturePath(level.icon));

    const auto progress = m_stars.find(level.id);
    const bool playable = progress != m_stars.end();
    SetText(row, "btn_start/txt", playable ? "Challenge" : "Unlocked");
    SetEnabled(row, "btn_start", playable);
    Find<engine::ImageView>(row, "img_plot_icon")->setGrey(!playable);
    if (!playable) return;
    // Captures a reference into the config, so the config must stay loaded as long as the row can
    // be pressed.
    OnPress(row, "btn_start", [this, &level] { OpenLevelBox(level); });

    const int stars = progress->second;
    // Splits the stars into those drawn at once and those that pop in. A level that went from 1 to
    // 3 draws one and animates two. The minimum keeps a lower new count from drawing too many, and
    // every other level draws all its stars at once.
    const int oldStars = level.id == m_challenge.level ? std::min(m_challenge.stars, stars) : stars;
    engine::Node* list = Find(row, "lsv_star");
    for (int star = 0; star < oldStars; ++star) AddRow(list, Find(CurrentRoot(), "pnl_star"));
    PopInStars(list, stars - oldStars);
}

void UIPlot::OpenLevelBox(const oPlotConfig& level) {
    const engine::Node* box = Find(m_levelBox, "pnl_plot_box");
    SetText(box, "txt_plot_id", LevelText(level));
    SetText(box, "txt_plot_title", level.plot_title);
    SetText(box, "txt_plot_dsc", level.description);
    int star = 0;
    for (const std::string& reward : {level.reward_first1, level.reward_first2, level.reward_first3}) {
        const engine::Node* slot = Find(box, tools::Format("pnl_reward_star%d", ++star));
        auto* icon = Find<engine::ImageView>(slot, "img_reward_icon");
        auto* count = Find<engine::Text>(slot, "txt_reward_count");
        if (ShowRewardSlot(ParseReward(reward).value_or(Reward{}), ChipSource::Chip, icon, count)) continue;
        // The box is shared, so a slot without a reward must be emptied or it would still show
        // that of the level opened before.
        icon->setPicture("");
        count->setText("");
    }
    // Read by on_plot_req_create_team, which isn't told the level.
    m_levelInBox = level.id;
    ShowPopUp(m_levelBox);
}

void UIPlot::SaveChallengeProgress(int level) {
    const auto progress = m_stars.find(level);
    // Copies the count now, because the next progress reply rebuilds m_stars. A level without an
    // entry counts as 0 stars.
    m_challenge = {.level = level, .stars = progress == m_stars.end() ? 0 : progress->second};
}

void UIPlot::on_plot_req_create_team(tcore::ICore*) {
    SaveChallengeProgress(m_levelInBox);
    RequestTeam(plot, "Going to battle field now", m_levelInBox);
}

}  // namespace game
