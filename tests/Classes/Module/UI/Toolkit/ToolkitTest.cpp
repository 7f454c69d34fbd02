/*
 * Runs the battle overlay against a fake server and reads back its texts, kill feed, banners,
 * sounds and reports. Server messages and interface events go in, and the clock is then moved on
 * by set amounts, so many checks sit just before and just after a time limit. The order of pushes
 * matters, because banners wait for one another and the revive panel depends on the time since
 * death. The voice tests put the fixture itself in the place of the voice SDK.
 */
#include "Module/Interface/IComponent.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IGameData.h"
#include "Module/Interface/IUI.h"
#include "Module/Interface/IYayaSDK.h"
#include "Module/UI/Common/Scenes.h"
#include "engine/input/Input.h"
#include "tests/Classes/support/OverlayTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ToolkitTest : public test::OverlayTest {
protected:
    static constexpr long long kRival = 2;
    static constexpr long long kOther = 3;

    // The host with two more tanks: one serves as the victim of the pushed kills, the other as a
    // killer who isn't the host.
    static oSERVER_GAME_INFO Chaos() {
        return Info({kHostSetup, {.id = kRival, .position = {1400, 1000}}, {.id = kOther, .position = {700, 1200}}});
    }

    // The victim is the same whoever shoots. The count is sent as given and isn't derived from
    // earlier calls, so a test can jump straight to 40.
    void PushKill(long long killer, int count, bool firstBlood = false) {
        oSERVER_DEATH_PUSH push;
        push.set_death_player(kRival);
        push.set_shot_player(killer);
        push.set_count(count);
        push.set_is_first_blood(firstBlood);
        m_server.Send(SERVER_DEATH_PUSH, push);
    }

    std::string Clock() const { return TextAt("txt_minute") + ":" + TextAt("txt_second"); }
    Texts Killers() const { return Column(FindShown("lsv_killing"), "txt_killer_name"); }
};

TEST_F(ToolkitTest, TheClockMarksTwoMinutesCountsTheLastSecondsAndStops) {
    oSERVER_GAME_INFO info = Chaos();
    // The battle has run for 110.5 s and has 65.5 s left. The two-minute mark is thus 9.5 s away,
    // and at 176 s in total a four-minute mark is never reached. The half seconds keep the first
    // reading off the edge of a second.
    info.set_start_time(engine::wallClockMs() - 110'500);
    info.set_end_time(engine::wallClockMs() + 65'500);
    Start(info);
    Watch({EVENT_TWO_AND_FOUR_MINUTE_AFTER_START_WAR});
    Run(50);
    EXPECT_THAT(Clock(), testing::StartsWith("01:0"));

    // 00:30 comes after about 35 s, within the limit of 40 s. By then the mark has been passed and
    // must have given one event.
    ASSERT_TRUE(RunUntil([this] { return Clock() == "00:30"; }, 40'000));
    EXPECT_EQ(TakeEvents().size(), 1u);
    EXPECT_EQ(TakePlays("30s"), 1);
    EXPECT_EQ(TakePlays("time_count"), 0);

    // This runs about five seconds past the end. The clock must stay at zero, with one tick for
    // each of the last ten seconds and a single closing sound.
    Run(35'000);
    EXPECT_EQ(Clock(), "00:00");
    EXPECT_EQ(TakePlays("time_count"), 10);
    EXPECT_EQ(TakePlays("ui_reward"), 1);
}

TEST_F(ToolkitTest, TheSyncAnswerSetsTheServerClockAndThePing) {
    Start();
    oSFPID_TICK_SYNC_AWS answer;
    // The request seems to have left 200 ms ago, so one way takes half of that, 100 ms. The frame
    // time is allowed as tolerance.
    answer.mutable_sync()->set_client_tick(engine::wallClockMs() - 200);
    answer.mutable_sync()->set_server_tick(engine::wallClockMs() - 200 - 5000);
    m_server.Send(SFPID_TICK_SYNC_AWS, answer);

    const int delay = std::stoi(TextAt("txt_ping"));
    EXPECT_NEAR(delay, 100, kFrameMs);
    // The expected offset is the difference of the two ticks plus the delay: -5000 + 100 = -4900.
    EXPECT_EQ(g_gamedata->GetServerTick() - engine::wallClockMs(), delay - 5000);
}

TEST_F(ToolkitTest, TheFeedKeepsSixKillsForFourSecondsEach) {
    Start(Chaos());
    g_ui->push_killmessage_item(g_core, "first", "x");
    Run(2000);
    for (const char* killer : {"a", "b", "c", "d", "e", "f"}) g_ui->push_killmessage_item(g_core, killer, "x");
    // The six are now 3.9 s old and still listed; 0.2 s later they have passed four seconds and
    // are gone. The entry called "first" is 2 s older and has already left.
    Run(3900);
    EXPECT_THAT(Killers(), ElementsAre("a", "b", "c", "d", "e", "f"));
    Run(200);
    EXPECT_THAT(Killers(), IsEmpty());
}

TEST_F(ToolkitTest, AGuardsKillIsListedOnlyAsFirstBloodAndOthersGetNoBanner) {
    Start(Chaos());
    PushGuard(Guard(9, monster, 2));
    // An ordinary kill by a guard stays out of the feed, while the same kill flagged as first
    // blood gets in.
    PushKill(9, 1);
    EXPECT_THAT(Killers(), IsEmpty());
    PushKill(9, 1, true);
    PushKill(kOther, 2);
    EXPECT_THAT(Killers(), ElementsAre("Tank 9", "Tank 3"));
    EXPECT_FALSE(FindShown("pnl_my_kill_tip"));
}

TEST_F(ToolkitTest, BannersShowOneAfterAnother) {
    Start(Chaos());
    PushKill(kHostId, 1, true);
    PushKill(kHostId, 0);  // no banner, but still reported
    // Counts from one to five have a sound each, and 40 uses the one for six, so higher counts
    // share the last step.
    for (const int count : {1, 2, 3, 4, 5, 40}) PushKill(kHostId, count);
    PushGuard(Guard(9, elite, 4));
    PushGuardDeath(9, kHostId);
    oSERVER_ATTR_CHANGE_PUSH evolved = Unchanged(kHostId);
    evolved.set_period(3);
    m_server.Send(SERVER_ATTR_CHANGE_PUSH, evolved);
    // The same period is sent twice but only the first is a change, so no second evolution banner
    // may follow; the check after the loop would find it.
    m_server.Send(SERVER_ATTR_CHANGE_PUSH, evolved);

    // All the pushes are made before this loop, so it reads the waiting banners in their order of
    // arrival. Each round runs 2.05 s, just enough for one banner to give way to the next.
    for (const char* sound : {"first_kill", "target_destroyed", "double", "triple", "forth", "fifth", "sixth",
                              "elite_congratulation", "evolve_3rd"}) {
        EXPECT_EQ(TakePlays(sound), 1) << sound;
        EXPECT_EQ(TakePlays("evolve"), 0) << "too early, beside " << sound;
        EXPECT_TRUE(FindShown("img_word")) << sound;
        Run(2050);
    }
    EXPECT_FALSE(FindShown("img_word"));
    EXPECT_THAT(
        TakeReports("continue_"),
        testing::AllOf(testing::SizeIs(7), testing::Each("continue_4_kill_with_tank_info 90100 chaoswar; Ironside")));
}

TEST_F(ToolkitTest, ABannerCutOffDoesNotHoldUpTheNextBattles) {
    Start(Chaos());
    PushKill(kHostId, 1, true);
    // This second banner is still waiting behind the first when the scene is left.
    PushKill(kHostId, 2);
    ASSERT_TRUE(EnterScene("kit_sheet"));

    Start(Chaos());
    EXPECT_THAT(Killers(), IsEmpty());
    PushKill(kHostId, 3);
    EXPECT_EQ(TakePlays("triple"), 1);
    // Long enough for a leftover banner to get its turn after the current one, so the silence
    // shows that the queue was emptied.
    Run(5000);
    EXPECT_EQ(TakePlays("double"), 0);
}

TEST_F(ToolkitTest, TheRevivePanelShowsFromTheSecondSecondToTheFifth) {
    Start(Chaos());
    PushDeath(kHostId, kRival);
    // At 1.9 s the panel is still hidden. At 2.1 s it shows 3, the seconds left until the fifth.
    Run(1900);
    EXPECT_FALSE(FindShown("pnl_reborn"));
    Run(200);
    EXPECT_EQ(TextAt("txt_killername"), "Tank 2");
    EXPECT_EQ(TextAt("txt_timecount"), "3");
    Tap("btn_reborn");
    m_server.Expect<oCLIENT_REVIVE_REQ>(CLIENT_REVIVE_REQ);
    // The panel goes once five seconds have passed, although no revival has been pushed.
    Run(3000);
    EXPECT_FALSE(FindShown("pnl_reborn"));
}

TEST_F(ToolkitTest, TheRevivePanelNeverCoversALivingHost) {
    Start(Chaos());
    // With 2500 ms the panel is already up and must close on revival. With 500 ms it is still
    // pending, and the 2 s run below goes past the moment at which it would have appeared.
    for (const int deadMs : {2500, 500}) {
        PushDeath(kHostId, kRival);
        Run(deadMs);
        PushRelive(kHostId, kHostSetup.position);
        EXPECT_FALSE(FindShown("pnl_reborn"));
        Run(2000);
        EXPECT_FALSE(FindShown("pnl_reborn")) << "back after " << deadMs;
    }
}

TEST_F(ToolkitTest, TheAttackButtonsPushTheirEvents) {
    Start();
    Watch({EVENT_AIM, EVENT_CANCEL_AIM, EVENT_NORMAL_ATTACK});
    for (const char* button : {"btn_aim", "btn_cancel", "btn_attack"}) Tap(button);
    // Compared as a superset, since taps may push other events as well and their order isn't the
    // point.
    EXPECT_THAT(TakeEvents(), testing::IsSupersetOf({EVENT_AIM, EVENT_CANCEL_AIM, EVENT_NORMAL_ATTACK}));
}

TEST_F(ToolkitTest, AHeldSkillTellsWhatItDoes) {
    Start();
    const int skillId = g_config->GetAllRoleInfo().GetRole(kHostSetup.tankId)->skill2;
    g_core->PushEvent(EVENT_JOYBUTTON_HOLD, g_component->QueryJoyButton(skillId));
    EXPECT_EQ(TextAt("txt_tip"), g_config->GetAllSkillConfig().at(skillId).description);
    g_core->PushEvent(EVENT_JOYBUTTON_RELEASE, g_component->QueryJoyButton(skillId));
    EXPECT_FALSE(FindShown("txt_tip"));
}

TEST_F(ToolkitTest, AnIconNeedsAPictureOrAKnownTank) {
    const auto icon = g_ui->CreateIcon("", kHostSetup.tankId, {100, 100});
    EXPECT_FLOAT_EQ(icon->size().width * icon->scale().x, 120);
    // Neither a picture nor a known tank: the result is null and one failed check is recorded.
    EXPECT_FALSE(g_ui->CreateIcon("", 7, {100, 100}));
    EXPECT_EQ(m_checks.Take().size(), 1u);
}

TEST_F(ToolkitTest, ThePanelOfAPurchaseCanBeLeftWhenSharingFails) {
    g_ui->buy_tank_show_off(g_core, 201);
    EXPECT_EQ(TextAt("pnl_get_tank_or_skin/txt_name"), "Nightjar");
    Tap("btn_share");
    EXPECT_FALSE(FindShown("btn_confirm")) << "it would be in the picture";
    Run(1000);
    ASSERT_TRUE(Shows("cat screen error")) << "there is no window to take a picture of";
    Tap("btn_yes");
    // The button hidden for the picture must be back after the failure, or the player would be
    // stuck in the panel.
    Tap("btn_confirm");
    EXPECT_FALSE(FindShown("pnl_get_tank_or_skin"));
}

class HoldToTalkTest : public ToolkitTest, IYayaSDK {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // Set before the battle starts, so that the overlay's voice calls reach this object.
        g_yayasdk = this;
        Start();
    }

    // Puts the finger down without lifting it, unlike a tap, so that recording goes on.
    void Press() {
        const engine::Node* button = FindShown("btn_speak");
        engine::input().touchDown(0, button->position());
    }

    // Filled while a recording runs and empty otherwise, so the tests read it as the state of the
    // microphone.
    VoiceCallback m_recording;
    Texts m_played;

private:
    bool Initialize(tcore::ICore*) override { return true; }
    bool Launch(tcore::ICore*) override { return true; }
    bool Destroy(tcore::ICore*) override { return true; }
    void StartVoice(VoiceCallback onDone) override { m_recording = std::move(onDone); }
    // The exchange empties the member before the callback runs, so the microphone already counts
    // as closed inside it. A recording must have been started, since the stored callback is called
    // at once.
    void StopVoice() override { std::exchange(m_recording, {})(true, "file", "http://voice/1"); }
    void PlayVoice(const std::string& url, VoiceCallback) override { m_played.push_back(url); }
};

TEST_F(HoldToTalkTest, ARecordingGoesToTheBattleAndOnlyItsVoicesArePlayed) {
    Tap("btn_speak");
    oSFPID_CHAT_AWS echo;
    *echo.mutable_chat() = m_server.Expect<oCFPID_CHAT_REQ>(CFPID_CHAT_REQ).chat();
    m_server.Send(SFPID_CHAT_AWS, echo);
    // The same message again, now as team chat: its voice must not be played, so the list keeps
    // one entry.
    echo.mutable_chat()->set_chattype(eTeam);
    m_server.Send(SFPID_CHAT_AWS, echo);
    EXPECT_THAT(m_played, ElementsAre("http://voice/1"));
}

TEST_F(HoldToTalkTest, TheMicrophoneClosesAlthoughTheSceneHasGone) {
    Press();
    ASSERT_TRUE(m_recording);
    ASSERT_TRUE(EnterScene("kit_sheet"));
    Run(100);
    // The finger is lifted at another place and in another scene, and the recording must stop all
    // the same.
    engine::input().touchUp(0, {});
    EXPECT_FALSE(m_recording);
}

}  // namespace
