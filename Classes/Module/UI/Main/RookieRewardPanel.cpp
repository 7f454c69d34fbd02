/*
 * Shows the rookie gifts day by day and collects the one for today. OnRookieState takes the counts
 * from the server, rebuilds the rows, sets the lobby button and the receive button, and may queue
 * the pop-up. OnReceived answers a collection: it ticks the row, locks the button and passes the
 * rewards to HandOutRewards. Launch must come first, as the other methods use the layout and the
 * list it loads.
 */
#include "Module/UI/Main/RookieRewardPanel.h"

#include <ctime>

#include "Module/Interface/IGameData.h"
#include "Module/Interface/IUIMain.h"
#include "Module/UI/Common/Pictures.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"
#include "Module/UI/Main/LobbyScene.h"
#include "Module/UI/Main/RewardHandOut.h"

namespace game {
namespace {

constexpr Refusal kReceiveRefusals[] = {{20, " Collected today, no repeated collection"},
                                        {30, "Received all bonus, no repeated collection"}};
constexpr LobbyRequest kReceive{.id = 35,
                                .path = "/tank/sign/rookie_sign",
                                .waitingText = "Requesting for receiving bonus",
                                .refusals = kReceiveRefusals,
                                .inAnyScene = true,
                                .spends = WebRequest::Spends::Yes};
constexpr LobbyRequest kRookieState{.id = 36,
                                    .path = "/tank/sign/get_rookie_sign",
                                    .waitingText = "Obtaining sign-in information",
                                    .refusals = kOnlyTokenError,
                                    .inAnyScene = true};

constexpr long long kMsPerSecond = 1000;

// Takes "now" from the server's clock, so a wrong clock on the device does not matter, and
// compares both moments in local time. If either cannot be converted, the answer is no.
bool IsToday(std::time_t seconds) {
    const std::time_t now = g_gamedata->GetServerTick() / kMsPerSecond;
    std::tm date{};
    std::tm today{};
    if (!localtime_r(&seconds, &date) || !localtime_r(&now, &today)) return false;
    // The day of the year alone is not enough: the first of January has tm_yday 0 in every year.
    return date.tm_year == today.tm_year && date.tm_yday == today.tm_yday;
}

}  // namespace

void RookieRewardPanel::Launch() {
    m_popUp = LoadLayout("rookiereward");
    m_list = Find<engine::ListView>(m_popUp, "pnl_rookie/lsv_reward");
    OnRelease(m_popUp, "pnl_rookie/btn_receive", [this] { request_get_rookie(); });
    OnPress(m_popUp, "pnl_rookie/btn_close", [this] {
        // The pop-up is removed before the next view in the queue is asked for.
        Dismiss();
        g_uimain->display_view_from_list();
    });

    Register(kReceive, HANDLER(RookieRewardPanel::OnReceived));
    Register(kRookieState, HANDLER(RookieRewardPanel::OnRookieState));
}

void RookieRewardPanel::Open() {
    ShowPopUp(m_popUp);
}

void RookieRewardPanel::request_have_rookie() {
    Send(kRookieState);
}

void RookieRewardPanel::request_get_rookie() {
    Send(kReceive);
}

void RookieRewardPanel::ShowButton() const {
    ShowInLobby("pnl_btn/btn_gift", m_dayCount != m_daysReceived);
}

void RookieRewardPanel::ForgetAccount() {
    m_list->removeAllChildren();
    // Lets the pop-up be queued again after the next login.
    m_firstEntryAfterLogin = true;
}

void RookieRewardPanel::OnRookieState(const JsonNode& value) {
    JsonFields fields(value);
    const int received = fields.TextInt("count");
    const long long lastReceived = fields.TextInt64("last_time");
    const std::vector<JsonNode> days = fields.Array("content").Items();
    // An incomplete reply leaves the counts, the rows and the buttons as they were.
    if (!fields.Complete()) return;

    // Both counts must be stored before the calls below: ShowDays marks rows by m_daysReceived,
    // and ShowButton compares the two.
    m_daysReceived = received;
    m_dayCount = static_cast<int>(days.size());
    ShowDays(days);
    ShowButton();
    const bool receivedToday = IsToday(lastReceived);
    OfferGift(!receivedToday);
    if (receivedToday) return;

    // The pop-up is taken off the screen first, since it may go into the queue of views below.
    Dismiss();
    // The flag is used up only when the pop-up is really queued. If the account is not yet old
    // enough, a later answer in the same login can still queue it.
    if (m_dayCount != m_daysReceived && m_firstEntryAfterLogin && IsOldEnoughForPopUps()) {
        m_firstEntryAfterLogin = false;
        g_uimain->push_view_into_list(m_popUp);
    }
}

void RookieRewardPanel::ShowDays(const std::vector<JsonNode>& days) {
    m_list->removeAllChildren();
    for (int index = 0; const JsonNode& day : days) {
        // With 2 days received, indexes 0 and 1 are marked. The index moves on before the fields
        // are checked, so a day that is left out does not shift the marks of those after it.
        const bool received = index++ < m_daysReceived;
        JsonFields fields(day);
        const std::string number = fields.Text("task_id");
        const std::string description = fields.Text("desc");
        const int icon = fields.TextInt("icon");
        if (!fields.Complete()) continue;

        const engine::Node* row = AddRow(m_list, Find(m_popUp, "pnl_rookie/pnl_reward_item"));
        SetText(row, "txt_day", number);
        SetText(row, "txt_desc", description);
        SetPicture(row, "img_icon", PicturePath(icon));
        SetVisible(row, "img_received", received);
    }
}

void RookieRewardPanel::OnReceived(const JsonNode& value) {
    const std::optional<int> day = value["count"].TextInt();
    if (!day || !value["reward"].IsArray()) return;
    // Days count from 1 and rows from 0, so day 3 ticks row 2. The range check keeps row() from
    // being asked for a row that is not there, for instance while the list is empty.
    if (*day >= 1 && *day <= m_list->rowCount()) SetVisible(m_list->row(*day - 1), "img_received", true);
    ShowInLobby(kGiftDot, false);
    OfferGift(false);
    HandOutRewards(value["reward"]);
}

// Enabled state and caption change together, so a locked button reads "Received".
void RookieRewardPanel::OfferGift(bool offered) {
    SetEnabled(m_popUp, "pnl_rookie/btn_receive", offered);
    SetText(m_popUp, "pnl_rookie/btn_receive/txt", offered ? "Receive" : "Received");
}

}  // namespace game
