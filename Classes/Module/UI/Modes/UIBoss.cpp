/*
 * Shows the boss mode: its reward tiers, the battles left and a countdown to the next opening or
 * closing. The reward lists are filled once per scene initialization, while each entry asks the
 * server for the current window. A good reply is stored in m_window and starts the timer. From
 * then on the remaining time is worked out from the moment of that reply, and once it has run out
 * the window is requested again. Leaving the scene stops the timer, and replies that arrive later
 * are ignored.
 */
#include "Module/UI/Modes/UIBoss.h"

#include "Module/Interface/IConfig.h"
#include "Module/UI/Common/Modes.h"
#include "Module/UI/Common/Money.h"
#include "Module/UI/Common/Rewards.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Texts.h"
#include "Module/UI/Common/Widgets.h"
#include "Proto/Common.pb.h"
#include "engine/base/Clock.h"

namespace game {
namespace {

constexpr const char* kScene = "boss";
constexpr int kGetBossTime = 50;
constexpr int kCountdownTimer = 0;
constexpr int kCountdownStepMs = 100;
constexpr int kSecondsPerDay = 86400;

using Tier = std::vector<BossModeReward>;

/// What a tier pays beyond the one before it: first the greater amounts, then what is new.
Tier Increase(const Tier& tier, const Tier& before) {
    // Each reward is a copy, so subtracting leaves the table as it is. With 100 gold before and
    // 250 gold plus 2 chips now, the result is 150 gold and then 2 chips. An unchanged amount
    // counts as matched but is left out, so it does not show up as new.
    Tier greater, added;
    for (BossModeReward reward : tier) {
        bool matched = false;
        for (const BossModeReward& earlier : before) {
            if (earlier.kind != reward.kind || earlier.id != reward.id) continue;
            matched = true;
            reward.count -= earlier.count;
            if (reward.count != 0) greater.push_back(reward);
        }
        if (!matched) added.push_back(reward);
    }
    greater.insert(greater.end(), added.begin(), added.end());
    return greater;
}

float IconScale(int kind) {
    switch (kind) {
        case eReward_Gold: return 0.6f;
        case eReward_Diamond: return 0.65f;
        case eReward_Chip: return 0.55f;
        case eReward_HeadBoard: return 1;
        default: return 0.3f;
    }
}

void ShowBossList(const engine::Node* row, const BossModeReward& reward) {
    std::optional<RewardLook> look = LookOf({reward.kind, reward.id, reward.count}, ChipSource::RandomPack);
    if (!look) return;
    // Both trial kinds are shown under a general name here, in place of the one LookOf found.
    if (reward.kind == eReward_TankTrial) look->name = "Random tank experience card";
    if (reward.kind == eReward_SkinTrial) look->name = "Random skin experience card";
    AddPicture(Find(row, "pnl_icon"), look->picture, IconScale(reward.kind));
    SetText(row, "txt_reward_kind", tools::Format("%sx%d", look->name.c_str(), reward.count));
    SetVisible(row, "txt_reward_kind", reward.kind != eReward_Tank && reward.kind != eReward_Skin);
}

void InitBossList(const engine::Node* root) {
    const AllBossModeConfig& table = g_config->GetAllBossModeConfig();
    if (table.empty()) return;
    // Only the first entry of the table is shown. The empty tier in front lets the first real tier
    // go through Increase like the others and come out in full.
    const oBossModeConfig& mode = table.begin()->second;
    const Tier tiers[] = {{}, mode.rewards1, mode.rewards2, mode.rewards3, mode.rewards4, mode.rewards5};
    for (int tier = 1; tier < std::ssize(tiers); ++tier) {
        engine::Node* list = Find(root, tools::Format("pnl_boss/lsv_reward_boss_list%d", tier));
        for (const BossModeReward& reward : Increase(tiers[tier], tiers[tier - 1])) {
            ShowBossList(AddRow(list, Find(root, "pnl_reward_item")), reward);
        }
    }
}

int SecondOfDay(const std::string& time) {
    std::vector<int> fields = SplitNumbers(time, ':');
    // Padding to three fields allows a time without seconds: "08:30" becomes 8, 30, 0 and gives
    // 30600.
    fields.resize(3);
    return fields[0] * 3600 + fields[1] * 60 + fields[2];
}

/// The seconds from the daily closing to the next opening.
int ClosedSpan() {
    const oGamematchConfig* mode = g_config->GetAllGamematchConfig().GetGamematchConfig(boss);
    if (!mode) return 0;
    const int span = SecondOfDay(mode->open_time) - SecondOfDay(mode->close_time);
    // The opening usually falls on the day after the closing, which makes the difference negative.
    // Closing at 22:00 and opening at 10:00 gives 36000 - 79200 = -43200, and a day added makes
    // 43200, or 12 hours. Equal times count as a whole day.
    return span > 0 ? span : span + kSecondsPerDay;
}

}  // namespace

bool UIBoss::Initialize(tcore::ICore*) {
    g_uiboss = this;
    return true;
}

bool UIBoss::Launch(tcore::ICore* core) {
    RegisterScene(kScene, HANDLER(UIBoss::on_scene_init), HANDLER(UIBoss::on_scene_enter),
                  HANDLER(UIBoss::on_scene_exit));
    RegisterReply(kGetBossTime, HANDLER(UIBoss::OnWindowReply), [this] { OnWindowError(); });
    core->RegisterEvent(EVENT_BOSS_REQ_CREATE_TEAM, HANDLER(UIBoss::on_boss_req_create_team));
    FollowGoldExchange(kScene);
    return true;
}

void UIBoss::on_scene_init(tcore::ICore*, tcore::ISceneLayer* layer) {
    InitBossList(layer->GetUIRoot());
    BindModeButtons(layer, boss);
    BindButton(layer, "btn_start", HANDLER(UIBoss::on_click_boss_btn_start));
}

void UIBoss::on_click_boss_btn_start() {
    StartModeAfterGuide(boss);
}

void UIBoss::on_scene_enter(tcore::ICore*, tcore::ISceneLayer*) {
    UpdateMoney();
    request_boss_completion();
}

void UIBoss::on_scene_exit(tcore::ICore* core, tcore::ISceneLayer*) {
    core->KillTimer(this, kCountdownTimer);
    m_isCountingDown = false;
}

void UIBoss::on_boss_req_create_team(tcore::ICore*) {
    RequestTeam(boss, "Create a room");
}

void UIBoss::request_boss_completion() {
    WebRequest(kGetBossTime, "/tank/battle/get_boss_time", this).Account().Token().Send("");
}

void UIBoss::OnWindowReply(const Reply& reply) {
    if (!InScene(kScene) || !reply.Succeeded()) return;
    JsonFields fields(reply.Value());
    // The window is taken over only when all fields are there. Otherwise the last good one stays,
    // and the battle count below is written from it.
    const auto window = fields.IfComplete(Window{.remain = fields.TextInt("remain"),
                                                 .is_open = fields.Bool("is_open"),
                                                 .max_times = fields.TextInt("max_times"),
                                                 .use_times = fields.TextInt("use_times"),
                                                 .repliedAtMs = engine::wallClockMs()});
    if (window) {
        m_window = *window;
        SetEnabled(CurrentRoot(), "pnl_btn/btn_start", m_window.is_open && !m_window.IsUsedUp());
        UpdateCountDownTxt();
        g_core->StartTimer(this, kCountdownTimer, kCountdownStepMs, tcore::kUnlimited, kCountdownStepMs);
        // Tells OnWindowError that ticks are coming which can repeat the request.
        m_isCountingDown = true;
    }
    // Widened before the subtraction, so that extreme values from the server cannot overflow an
    // int.
    const long long left = static_cast<long long>(m_window.max_times) - m_window.use_times;
    SetText(CurrentRoot(), "pnl_boss/txt_battle_count", tools::Format("%lld/%d", left, m_window.max_times));
}

/// A countdown that has run out asks at every tick. Were each of those repeated too, they would pile up without end.
void UIBoss::OnWindowError() {
    // Before the first good reply no timer runs, so a failed request has to be repeated from here.
    // Once the countdown is below zero, the next tick asks instead.
    if (!m_isCountingDown || m_window.SecondsLeft() >= 0) request_boss_completion();
}

long long UIBoss::Window::SecondsLeft() const {
    // Only whole elapsed seconds count: with remain at 10, the result is 8 after 2500 ms, still 0
    // after 10999 ms and -1 from 11000 ms on. Zero is thus shown for a full second before the
    // window is asked for again.
    return remain - (engine::wallClockMs() - repliedAtMs) / 1000;
}

void UIBoss::UpdateCountDownTxt() {
    long long seconds = m_window.SecondsLeft();
    if (seconds < 0) return request_boss_completion();
    // With the battles used up, the closing no longer matters to the player, so the countdown runs
    // on to the next opening. An hour to the closing and a closed span of 12 hours show as
    // 13:00:00.
    if (m_window.is_open && m_window.IsUsedUp()) seconds += ClosedSpan();
    SetText(CurrentRoot(), "pnl_boss/txt_count_down_time",
            tools::Format("%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60));
}

}  // namespace game
