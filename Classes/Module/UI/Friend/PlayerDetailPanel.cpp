/*
 * Shows the details of one player, whether a friend, a stranger or the player himself, in a
 * pop-up. EVENT_FRIEND_DISPLAY_DETAIL sends a web request, the reply is read block by block into a
 * PlayerDetail, and Show writes that into the layout before it appears. The one layout is loaded
 * in Launch and used for every player, so what differs between players has to be set again each
 * time. The buttons do their work through events and g_uifriend, and other classes reach in only
 * to change the head board or hide the relation button.
 */
#include "Module/UI/Friend/PlayerDetailPanel.h"

#include <string>
#include <string_view>

#include "Module/Interface/IConfig.h"
#include "Module/Interface/IGameData.h"
#include "Module/Interface/IResource.h"
#include "Module/Interface/IUIDataCount.h"
#include "Module/Interface/IUIFriend.h"
#include "Module/UI/Common/Notices.h"
#include "Module/UI/Common/Pictures.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"
#include "engine/ui/Button.h"

namespace game {
namespace {

// Used for sending and for registering the reply, which must agree.
constexpr int kGetDetail = 43;
constexpr float kPortraitScale = 0.8f;
/// The kit's looks of a button that makes a friendship and of one that ends it, so that the one pop-up button reads
/// as what it does.
constexpr std::string_view kMakingLook = "ui/kit/button_good";
constexpr std::string_view kEndingLook = "ui/kit/button_enemy";

// Each block of a reply counts only when it is whole.

void ReadPlayer(const JsonNode& block, PlayerDetail& detail) {
    JsonFields fields(block);
    PlayerDetail read = detail;
    read.id = fields.TextInt64("account");
    read.name = fields.Text("name");
    read.headUrl = fields.Text("headimgurl");
    read.headBoard = fields.TextInt("head_board");
    read.tankId = fields.TextInt("tank_id");
    read.level = fields.TextInt("level");
    read.exp = fields.TextInt("exp");
    if (!fields.Complete()) return;
    read.levelExp = g_config->GetAccountTotalExp(read.level);
    detail = read;
}

void ReadRank(const JsonNode& block, PlayerDetail& detail) {
    JsonFields fields(block);
    PlayerDetail read = detail;
    read.id = fields.TextInt64("account");
    read.rankId = fields.TextInt("rank_id");
    read.star = fields.TextInt("star");
    // The values go in by position, so their order here must follow the members of Statistics:
    // games, kills, firsts, best. Braces also fix the order of the reads, from left to right.
    read.season = {fields.TextInt("total_game_nums"), fields.TextInt("kill_numbers"), fields.TextInt("first_times"),
                   fields.TextInt("season_max")};
    read.allTime = {fields.TextInt("his_total_game_nums"), fields.TextInt("his_kill_numbers"),
                    fields.TextInt("his_first_times"), fields.TextInt("his_max")};
    // Two more fields must be present as text for the block to count as whole, though their values
    // are not kept.
    if (fields.Complete() && block["chaos_times"].Text() && block["group_times"].Text()) detail = read;
}

void ReadUsualTank(const JsonNode& block, PlayerDetail& detail) {
    JsonFields fields(block);
    PlayerDetail read = detail;
    read.usualTankId = fields.TextInt("tank_id");
    read.usualSkinId = fields.TextInt("skin_id");
    read.usualTankUses = fields.TextInt("use_times");
    if (fields.Complete()) detail = read;
}

void ShowIdentity(const engine::Node* top, const PlayerDetail& player, bool isSelf) {
    SetText(top, "txt_id", player.id);
    SetText(top, "txt_name", player.name);
    if (const oHeadboardConfig* board = g_config->GetAllHeadboardConfig().GetHeadboardConfig(player.headBoard)) {
        SetPicture(top, "img_head_board", PicturePath(board->res));
    }
    ShowHeadIcon(Find(top, "pnl_head_icon_detail"), player.headUrl, player.tankId);
    // The handler is set for other players too, and then does nothing but the click; otherwise the
    // one from the player's own details would remain on the icon.
    OnPress(top, "pnl_head_icon_detail", [isSelf] {
        if (isSelf) g_uifriend->init_head_board(CurrentLayer());
    });
    SetText(top, "txt_account_level", tools::Format("Lv.%d", player.level));
    SetText(top, "txt_exp", tools::Format("%d/%d", player.exp, player.levelExp));
    // With 150 of 600 exp the share is 0.25 and the bar stands at 25. A level without a total
    // leaves the bar empty instead of dividing by zero.
    const float share = player.levelExp > 0 ? static_cast<float>(player.exp) / static_cast<float>(player.levelExp) : 0;
    Find<engine::LoadingBar>(top, "img_exp")->setPercent(share * 100);
}

// `look` is a path without its ending, from which three files are named: "ui/kit/button_good"
// gives button_good.png, button_good_pressed.png and button_good_disabled.png.
void WearLook(engine::Button* button, std::string_view look) {
    const std::string file(look);
    button->setPicture(file + ".png");
    button->setPressedPicture(file + "_pressed.png");
    button->setDisabledPicture(file + "_disabled.png");
}

// Whether he is a friend is looked up once, and the text, the look and the handler all follow from
// it, so that they cannot disagree. The handler keeps that answer: if the friendship changes while
// the pop-up is open, the button must be hidden or shown anew. Adding acts at once, while deleting
// asks first.
void ShowRelation(engine::Button* button, long long id, bool isSelf) {
    const bool isFriend = g_gamedata->GetAccountFriends().friends.contains(id);
    button->setVisible(!isSelf);
    SetText(button, "txt", isFriend ? "Delete" : "Add");
    WearLook(button, isFriend ? kEndingLook : kMakingLook);
    OnPress(button, [id, isFriend] {
        if (!isFriend) return g_core->PushEvent(EVENT_ADD_FRIEND, id);
        Ask("Please confirm if you want to delete the friend", [id] { g_core->PushEvent(EVENT_DELETE_FRIEND, id); });
    });
}

void ShowStatistics(const engine::Node* panel, const PlayerDetail::Statistics& statistics) {
    SetText(panel, "txt_data_total_game", statistics.games);
    SetText(panel, "txt_data_total_kill", statistics.kills);
    SetText(panel, "txt_data_first_count", statistics.firsts);
    SetText(panel, "txt_data_best_level", statistics.best);
}

void ShowUsualTank(const engine::Node* panel, const PlayerDetail& player) {
    const oRoleConfig* role = g_config->GetAllRoleInfo().GetRole(player.usualTankId);
    const bool knownSkin = g_config->GetAllSkinInfo().contains(player.usualSkinId);
    // A skin missing from the config is replaced by the tank's default one. If the tank is unknown
    // as well, there is no default to take, and the id is passed on as it came.
    const int skinId = role && !knownSkin ? role->skin_default : player.usualSkinId;
    // The portrait may be null, and then there is nothing to scale.
    if (ISpine* portrait = ShowPortrait(Find(panel, "pnl_show"), player.usualTankId, skinId)) {
        portrait->setScale(kPortraitScale);
    }
    SetText(panel, "txt_usual_tank_name", role ? role->name : "");
    SetText(panel, "txt_use_count", player.usualTankUses);
}

}  // namespace

void PlayerDetailPanel::Launch() {
    m_layout = LoadLayout("account");
    OnRelease(m_layout, "pnl_bg/btn_close", [this] { m_layout->removeFromParent(); });
    g_core->RegisterEvent(EVENT_FRIEND_DISPLAY_DETAIL, HANDLER(PlayerDetailPanel::on_friend_display_detail));
    // The last argument receives the context given to the WebRequest, here the player's id, and
    // sends the same request again.
    RegisterReply(kGetDetail, HANDLER(PlayerDetailPanel::OnDetailReply),
                  [this](long long playerId) { on_friend_display_detail(g_core, playerId); });
}

// The id is passed twice: as the context, which comes back with the reply, and as detail_id for
// the server.
void PlayerDetailPanel::on_friend_display_detail(tcore::ICore*, long long playerId) {
    WebRequest(kGetDetail, "/tank/friend/player_detail", this, playerId)
        .Account()
        .Param("detail_id", playerId)
        .Token()
        .Send("The detailed information of players is being searched");
}

void PlayerDetailPanel::OnDetailReply(const Reply& reply) {
    if (!reply.Succeeded()) return;
    // Starts from values that can be shown even if no block is whole. The id is the one that was
    // asked for, so the relation button still concerns the right player.
    PlayerDetail detail{.id = reply.Context(), .headBoard = 1, .rankId = 1};
    // The blocks are independent: a broken rank leaves the name and level standing. Both the
    // player and the rank carry an id, and the rank, read later, has the last word.
    ReadPlayer(reply.Value()["player"], detail);
    ReadRank(reply.Value()["rank"], detail);
    ReadUsualTank(reply.Value()["tank"], detail);
    Show(detail);
}

void PlayerDetailPanel::Show(const PlayerDetail& player) {
    const engine::Node* top = Find(m_layout, "pnl_top_info");
    const bool isSelf = player.id == g_gamedata->GetAccountInfo().account;
    ShowIdentity(top, player, isSelf);
    // Also brings back a button that HideRelationButton hid for the player shown before.
    ShowRelation(Find<engine::Button>(top, "btn_relation"), player.id, isSelf);
    g_uidatacount->rank_star_display(player.star, Find<engine::ListView>(top, "pnl_star/lsv_star_up"),
                                     Find<engine::ListView>(top, "pnl_star/lsv_star_down"),
                                     Find<engine::ImageView>(top, "img_rank"), player.rankId,
                                     Find<engine::Text>(top, "txt_rank"));
    ShowStatistics(Find(m_layout, "pnl_data_season"), player.season);
    ShowStatistics(Find(m_layout, "pnl_data_history"), player.allTime);
    ShowUsualTank(Find(m_layout, "pnl_usual_tank"), player);
    // Comes last, so that the pop-up appears with this player's data already in it.
    ShowPopUp(m_layout);
}

// Called once the server has accepted a new board. It changes only the picture in the layout,
// without asking for the details again.
void PlayerDetailPanel::ShowNewHeadBoard(int headBoardId) {
    ShowHeadBoard(Find<engine::ImageView>(m_layout, "pnl_top_info/img_head_board"), headBoardId);
}

// Lasts until the next Show, where ShowRelation sets the visibility again.
void PlayerDetailPanel::HideRelationButton() {
    SetVisible(m_layout, "pnl_top_info/btn_relation", false);
}

}  // namespace game
