/*
 * Fills in the lobby's header, locks or opens its mode buttons, and starts the chosen mode. The
 * functions that update the screen look up the current scene's root each time instead of keeping
 * nodes, and return at once outside the lobby. BuildHeader has to run once for a new lobby before
 * ShowLevel can move the experience bar. The file also gives paged lists their pull handling.
 */
#include "Module/UI/Main/LobbyScene.h"

#include <algorithm>
#include <memory>
#include <set>

#include "Module/Interface/IComponent.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IGameData.h"
#include "Module/UI/Common/Modes.h"
#include "Module/UI/Common/Money.h"
#include "Module/UI/Common/Pictures.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Stars.h"
#include "Module/UI/Common/Widgets.h"

namespace game {
namespace {

constexpr int kFirstLevelWithPopUps = 5;
constexpr const char* kExperienceBar = "exp_bar";

struct ModeButton {
    eMatchType type;
    const char* path;
    /// Null for a mode that goes straight to the team room.
    const char* scene;
};

constexpr ModeButton kModeButtons[] = {
    {single, "pnl_btn/btn_alone_war", nullptr},
    {team, "pnl_btn/btn_team_war", nullptr},
    {expedition, "pnl_btn/btn_expedition", "expedition"},
    {boss, "pnl_btn/btn_boss", "boss"},
    {plot, "pnl_btn/btn_plot", "plot"},
};

void ShowRankBadge(const engine::Node* badge) {
    int rankId = 0;
    int stars = 0;
    g_gamedata->GetRankIDAndStar(rankId, stars);
    const oRankConfig* rank = g_config->GetAllRankInfo().GetRankById(rankId);
    // An unknown rank leaves the badge as it was.
    if (!TCHECK(rank, "cant find rank : %d", rankId)) return;

    SetPicture(badge, "img_rank_icon", RankPicture(*rank));
    SetText(badge, "txt_rank", rank->rank_name);
    // A rank with more stars than fit in a row gets a number instead of single stars.
    if (rank->star_count > kMostStarsInARow) {
        ShowStarCount(Find(badge, "lsv_star"), Find(badge, "pnl_star"), stars);
    } else {
        ShowStars(Find(badge, "lsv_star"), Find(badge, "pnl_star"), stars);
    }
}

}  // namespace

bool InLobby() {
    return InScene(kLobbyScene);
}

bool IsOldEnoughForPopUps() {
    return g_gamedata->GetAccountInfo().level >= kFirstLevelWithPopUps;
}

void ShowInLobby(const char* path, bool visible) {
    if (InLobby()) SetVisible(CurrentRoot(), path, visible);
}

void BuildHeader(const engine::Node* root) {
    const engine::Ref<IProgress> bar = g_component->CreateProgress("ui/main/account_exp_bar.png");
    if (!TCHECK(bar)) return;
    engine::Node* board = Find(root, "pnl_main/img_exp_board");
    // ShowLevel finds the bar again by this name, and leaves it out if it was never created.
    bar->setName(kExperienceBar);
    bar->setPosition(board->size().centre());
    board->addChild(bar);
}

void ShowHeader() {
    if (!InLobby()) return;
    const AccountInfo& account = g_gamedata->GetAccountInfo();
    const engine::Node* header = Find(CurrentRoot(), "pnl_main");
    SetText(header, "txt_name", account.name.c_str());
    SetText(header, "txt_id", account.account);
    ShowLevel();
    UpdateMoney();
    ShowRankBadge(Find(CurrentRoot(), "pnl_rank"));
    ShowHeadIcon(Find(header, "pnl_head_icon"), account.headimgurl, account.last_tank_id);
}

void ShowLevel() {
    if (!InLobby()) return;
    const AccountInfo& account = g_gamedata->GetAccountInfo();
    const engine::Node* header = Find(CurrentRoot(), "pnl_main");
    SetText(header, "txt_level", account.level);
    if (auto* bar = Find(header, "img_exp_board")->find<IProgress>(kExperienceBar)) {
        // At least 1, so that a level with a total of 0 does not lead to a division by zero. With
        // 50 of 200 points the bar stands at a quarter of `kFull`.
        const int full = std::max(1, g_config->GetAccountTotalExp(account.level));
        bar->SetProgress(engine::LoadingBar::kFull * static_cast<float>(account.exp) / static_cast<float>(full), false);
    }
}

void update_gamemode_btn_status() {
    if (!InLobby()) return;
    const auto& openingLevels = g_gamedata->GetGameInfo();
    for (const ModeButton& mode : kModeButtons) {
        const auto opening = openingLevels.find(mode.type);
        // A mode without an opening level keeps its button as it is and gets no handler here.
        if (opening == openingLevels.end()) continue;
        auto* button = Find<engine::Widget>(CurrentRoot(), mode.path);
        // With an opening level of 5, the button is locked at level 4 and open at level 5.
        SetVisible(button, "img_locked", g_gamedata->GetAccountInfo().level < opening->second);
        SetText(button, "img_locked/txt_locked", tools::Format("Lv.%d Unlock", opening->second));
        // Locked buttons get the handler too, since TryMode checks the level at the press. The
        // type is copied because the handler outlives this loop.
        OnPress(button, [type = mode.type] { TryMode(type); });
    }
}

void StartMode(eMatchType type) {
    const ModeButton* mode = std::ranges::find(kModeButtons, type, &ModeButton::type);
    // A type without a button in the table is ignored.
    if (mode == std::end(kModeButtons)) return;
    if (mode->scene) return g_core->ReplaceScene(mode->scene);
    RequestTeam(type, "Create a room");
}

void TryMode(eMatchType type) {
    if (RequireMode(type)) StartMode(type);
}

void OnPullAtEnd(engine::ListView* list, bool withClick, std::function<void(engine::ListView::Edge)> onPull) {
    using Edge = engine::ListView::Edge;
    // Both handlers share this set and keep it alive after the function returns. It holds the ends
    // met since the last release, each of them once, however often the list reports it.
    const auto met = std::make_shared<std::set<Edge>>();
    list->setEdgeHandler([met](Edge edge) { met->insert(edge); });
    list->setTouchHandler([met, withClick, onPull = std::move(onPull)](engine::Widget&, engine::TouchPhase phase) {
        // A cancelled touch counts as letting go, or the ends it met would wait for the next
        // touch.
        if (phase != engine::TouchPhase::Ended && phase != engine::TouchPhase::Cancelled) return;
        if (withClick) PlayClick();
        for (const Edge edge : {Edge::Bottom, Edge::Top}) {
            // Erasing tells whether the end was met and forgets it in one step, before `onPull`
            // runs. One release therefore gives at most one call for each end, the bottom first.
            if (met->erase(edge) > 0) onPull(edge);
        }
    });
}

}  // namespace game
