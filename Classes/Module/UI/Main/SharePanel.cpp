/*
 * Shows the player's invitation link with the points it has earned, shares the link, and turns the
 * points into coins. Open shows the panel at once and asks for the data; OnShareInfo then builds
 * the link and fills in the figures. Share depends on that link, and a conversion comes back in
 * OnPointsConverted, which books the coins and shows them.
 */
#include "Module/UI/Main/SharePanel.h"

#include "Boot/CheckUpdate.h"
#include "Module/Interface/IFacebookSDK.h"
#include "Module/Interface/IGameData.h"
#include "Module/Interface/IUIDataCount.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"
#include "Module/UI/Main/RewardHandOut.h"

namespace game {
namespace {

constexpr Refusal kConvertRefusals[] = {kTokenError, {45, "Insufficient conversion integral"}};
constexpr LobbyRequest kShareInfo{69, "/tank/sign/get_share_info", "", kOnlyTokenError};
constexpr LobbyRequest kConvertPoints{.id = 70,
                                      .path = "/tank/sign/share_times_convert",
                                      .refusals = kConvertRefusals,
                                      .spends = WebRequest::Spends::Yes};
// Launch registers no handler for this request, so its answer changes nothing in the panel.
constexpr LobbyRequest kReportShare{.id = 72, .path = "/tank/sign/activity_share", .waitingText = nullptr};

constexpr int kSharesPerDay = 20;
// Used only for the preview beside the points: 4 points are shown as 100 coins. Its type makes the
// product 64 bits wide.
constexpr long long kGoldPerPoint = 25;
constexpr int kChatChannel = 4;
constexpr int kFriendsChannel = 5;

}  // namespace

void SharePanel::Launch() {
    m_panel = LoadPiece("share", "pnl_share");
    OnRelease(m_panel, "btn_close", [this] { m_panel->removeFromParent(); });
    // This button does not copy or share by itself; it opens the choice of channels.
    OnRelease(m_panel, "pnl_rule/btn_copy", [this] { SetVisible(m_panel, "pnl_sharetype", true); });
    OnRelease(m_panel, "pnl_reward/btn_reward", [this] { request_get_share_reward(); });
    OnRelease(m_panel, "pnl_sharetype/btn_closeshare", [this] { SetVisible(m_panel, "pnl_sharetype", false); });
    OnPress(m_panel, "pnl_sharetype/btn_friends", [this] { Share(kFriendsChannel); });
    OnPress(m_panel, "pnl_sharetype/btn_qq", [this] { Share(kChatChannel); });

    Register(kShareInfo, HANDLER(SharePanel::OnShareInfo));
    Register(kConvertPoints, HANDLER(SharePanel::OnPointsConverted));
}

void SharePanel::Open() {
    // The panel is kept between openings, so a choice of channels left open last time must be
    // hidden again.
    SetVisible(m_panel, "pnl_sharetype", false);
    ShowPopUp(m_panel);
    request_get_share_info();
}

void SharePanel::request_get_share_info() {
    Send(kShareInfo);
}

void SharePanel::request_get_share_reward() {
    Send(kConvertPoints);
}

void SharePanel::request_share_activity_action() {
    Send(kReportShare);
}

void SharePanel::OnShareInfo(const JsonNode& value) {
    JsonFields counts(value["share_res"]);
    const int today = counts.Int("day_times");
    const int points = counts.Int("total_times");
    const std::optional<std::string> code = value["code"].Text();
    // The code stands outside "share_res" and has to be checked separately. If anything is
    // missing, the former link and figures stay.
    if (!counts.Complete() || !code) return;

    // Built anew from each reply: the service's address first, then the account and the code that
    // identify the inviter.
    m_link = http::GetUrl("/tank/sign/add_share_times");
    m_link += tools::Format("?account=%lld&&code=", g_gamedata->GetAccountInfo().account) + *code;
    SetText(m_panel, "pnl_rule/txt_content_link", m_link);
    SetText(m_panel, "pnl_reward/txt_data_today", tools::Format("%d/%d", today, kSharesPerDay));
    ShowPoints(points);
    // Converting needs at least one point, so at 0 the button is locked.
    SetEnabled(m_panel, "pnl_reward/btn_reward", points >= 1);
}

void SharePanel::ShowPoints(int points) {
    SetText(m_panel, "pnl_reward/txt_data_score", points);
    SetText(m_panel, "pnl_reward/txt_data_coin", points * kGoldPerPoint);
}

void SharePanel::Share(int channel) {
    // Before the first complete reply the link is empty and nothing is shared. The choice of
    // channels closes all the same.
    if (!m_link.empty()) g_fbsdk->ShareUrl(m_link.c_str(), channel);
    SetVisible(m_panel, "pnl_sharetype", false);
}

void SharePanel::OnPointsConverted(const JsonNode& value) {
    // The reply is the amount of coins itself. That amount is booked, not the preview worked out
    // in ShowPoints.
    const std::optional<int> gold = value.Int();
    if (!gold) return;
    GainGold(*gold);
    // The coins are already booked when the display starts; the callback sets the points and their
    // value in coins back to 0.
    g_uidatacount->get_reward_display(g_core, {{.gold = *gold}}, [this] { ShowPoints(0); });
}

}  // namespace game
