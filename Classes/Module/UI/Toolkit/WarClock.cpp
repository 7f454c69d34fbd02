/*
 * Shows the battle's remaining time and plays the sounds that go with it. Start sets a timer that
 * reads the battle's start and end afresh at each tick, so a changed end time shows at the next
 * one. Ticks without a battle are skipped.
 */
#include "Module/UI/Toolkit/WarClock.h"

#include "Module/Common/BattleObjects.h"
#include "Module/Interface/IGame.h"
#include "Module/UI/Common/BattleTime.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"
#include "Public/Tools.h"
#include "engine/io/Files.h"

namespace game {
namespace {

constexpr int kClockTimer = 22;
constexpr int kTickMs = 1000;
constexpr int kMinute = 60;
constexpr int kCountedSeconds = 10;
constexpr int kWarningSeconds = 30;

void Play(const char* sound) {
    g_core->PlayEffect(engine::files().fullPath(sound).c_str());
}

}  // namespace

void WarClock::Load() {
    m_panel = LoadPiece("timeboard", "pnl_timeboard");
}

void WarClock::Attach(tcore::ISceneLayer* layer) {
    AttachAt(layer, "node_timeboard", m_panel);
}

void WarClock::Start() {
    // No delay before the first tick, so the time appears at once and not a second late.
    g_core->StartTimer(this, kClockTimer, 0, tcore::kUnlimited, kTickMs);
}

void WarClock::Stop() {
    g_core->KillTimer(this, kClockTimer);
}

void WarClock::OnTimer(tcore::ICore* core, int, const tcore::IContext&, long long) {
    const IObject* battle = g_game->GetBattle();
    if (!battle) return;
    // The seconds since the end are negative while the battle lasts; with 95 to go, -95 becomes
    // 95.
    ShowTimeLeft(-SecondsSince(battle->GetAttrInt64(dc::battle::end_time)));
    const long long elapsed = SecondsSince(battle->GetAttrInt64(dc::battle::start_time));
    if (elapsed == 2 * kMinute || elapsed == 4 * kMinute) core->PushEvent(EVENT_TWO_AND_FOUR_MINUTE_AFTER_START_WAR);
}

void WarClock::ShowTimeLeft(long long seconds) {
    // Once the end has passed, the last time shown stays.
    if (seconds < 0) return;
    // 95 seconds give "01" and "35".
    SetText(m_panel, "txt_minute", tools::Format("%02lld", seconds / kMinute));
    SetText(m_panel, "txt_second", tools::Format("%02lld", seconds % kMinute));
    // The clock stops itself at zero, so the final sound is not repeated.
    if (seconds == 0) {
        Play("audio/ui_reward.mp3");
        Stop();
    } else if (seconds <= kCountedSeconds) {
        Play("audio/time_count.mp3");
    } else if (seconds == kWarningSeconds) {
        Play("audio/30s.mp3");
    }
}

}  // namespace game
