/*
 * Shows the month's sign-in days and signs the player in for today. Open builds the day items from
 * the configuration and asks for the state; the pop-up appears only when OnSignList has the
 * answer. OnSignedIn handles a successful sign-in: it moves the marks on, hands out the rewards
 * and turns off the button and the lobby's dot. Both answers mark the days by their order in
 * m_days, so that order must match the configuration.
 */
#include "Module/UI/Main/SignInCalendar.h"

#include "Module/Common/Analytics.h"
#include "Module/Interface/IConfig.h"
#include "Module/UI/Common/Pictures.h"
#include "Module/UI/Common/Rewards.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"
#include "Module/UI/Main/LobbyScene.h"
#include "Module/UI/Main/RewardHandOut.h"

namespace game {
namespace {

constexpr Refusal kSignRefusals[] = {{20, "Signed in today, no repeated signing in"},
                                     {21, "Finished all signing in of this month"}};
constexpr LobbyRequest kSignList{48, "/tank/sign/getsigninfo", "Obtaining sign-in list", kOnlyTokenError};
constexpr LobbyRequest kSignToday{.id = 49,
                                  .path = "/tank/sign/player_sign",
                                  .waitingText = "Signing in now",
                                  .refusals = kSignRefusals,
                                  .spends = WebRequest::Spends::Yes};

constexpr int kSignedToday = 1;
constexpr float kTankIconScale = 0.8f;

// The range check relies on the trial and permanent kinds of tanks and skins lying together in the
// enum, from eReward_Tank to eReward_SkinTrial. A reward that cannot be parsed counts as neither.
bool GivesTankOrSkin(const oSignConfig& day) {
    const std::optional<Reward> reward = ParseReward(day.reward);
    return reward && reward->kind >= eReward_Tank && reward->kind <= eReward_SkinTrial;
}

}  // namespace

void SignInCalendar::Launch() {
    m_popUp = LoadLayout("month_sign");
    m_centre = Find(m_popUp, "pnl_month_sign/pnl_sign_center");
    m_signToday = Find<engine::Button>(m_centre, "btn_sign_today");
    OnPress(m_signToday, [this] { request_sign_today(); });
    OnRelease(m_centre, "btn_close_sign", [this] { m_popUp->removeFromParent(); });

    Register(kSignList, HANDLER(SignInCalendar::OnSignList));
    Register(kSignToday, HANDLER(SignInCalendar::OnSignedIn));
}

void SignInCalendar::Open() {
    Track("ui_open_month_sign");
    // The items are built once, at the first opening, and kept; later openings only change their
    // marks.
    if (m_days.empty()) BuildDays();
    request_sign_month_list();
}

void SignInCalendar::request_sign_month_list() {
    Send(kSignList);
}

void SignInCalendar::request_sign_today() {
    Send(kSignToday);
}

void SignInCalendar::BuildDays() {
    const engine::Node* line = Find(m_centre, "lsv_sign_roll");
    const engine::Node* dayTemplate = Find(m_centre, "pnl_sign_item");
    for (const auto& [number, day] : g_config->GetAllSignInfo()) {
        // The item is stored in m_days as well as shown, because MarkDays and the check for a
        // finished month work on m_days, not on the list.
        const engine::Node* item = m_days.emplace_back(dayTemplate->clone());
        SetText(item, "txt_des", day.desc);
        SetPicture(item, "img_sign", PicturePath(day.icon));
        // Pictures of tanks and skins are drawn at 0.8 of their size, the others unscaled.
        if (GivesTankOrSkin(day)) Find(item, "img_sign")->setScale(kTankIconScale);
    }
    FillLines(Find(m_centre, "lsv_sign_list"), line, m_days, ItemsPerLine(line, dayTemplate));
}

void SignInCalendar::MarkDays(int signedDays) {
    // The server sends a number of days, not which ones, so the first ones are marked: with 3
    // signed days, indexes 0, 1 and 2. The rest are cleared explicitly, which also removes the
    // marks of an earlier state.
    for (int index = 0; const auto& day : m_days) SetVisible(day, "img_signed", index++ < signedDays);
}

void SignInCalendar::OnSignList(const JsonNode& value) {
    const std::optional<int> signedDays = value["count"].TextInt();
    const std::optional<int> check = value["check"].TextInt();
    if (signedDays && check) {
        MarkDays(*signedDays);
        // Signing in needs both a day left and no sign-in yet today. With 30 items and 30 signed
        // days the button stays locked, whatever "check" says.
        m_signToday->setEnabled(*signedDays != std::ssize(m_days) && *check != kSignedToday);
    }
    // Outside the condition, so the pop-up opens even if a field is missing; marks and button then
    // keep their former state.
    ShowPopUp(m_popUp);
}

void SignInCalendar::OnSignedIn(const JsonNode& value) {
    const std::optional<int> signedDays = value["count"].TextInt();
    // Without a count and a list of rewards nothing is changed, and the button stays as it was.
    if (!signedDays || !value["reward"].IsArray()) return;
    MarkDays(*signedDays);
    Track("account_player_sign_success", tools::Format("sign_count: %d", *signedDays));
    HandOutRewards(value["reward"]);
    // Locked here directly, because the list is not asked for again after signing in.
    m_signToday->setEnabled(false);
    ShowInLobby(kSignDot, false);
}

}  // namespace game
