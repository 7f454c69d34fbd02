/*
 * Runs the guide of the login scene with steps written by the tests and checks which touches get
 * through to the scene below. Guide puts the steps into the loaded config, and EnterAtLevel then
 * enters the scene, so it has to be called second. Progress is kept in the settings under
 * "novice:" and the scene's name, which lets a later visit go on with the next step.
 */
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IGameData.h"
#include "engine/io/Settings.h"
#include "engine/ui/Panel.h"
#include "tests/Classes/support/GameTest.h"

namespace {

constexpr engine::Vec2 kElsewhere{100, 100};

/// A guide of the test's own for the login scene, which needs no server, over a panel that counts its touches.
class NoviceTest : public test::GameTest {
protected:
    void Guide(const std::string& scene, const std::vector<oStep>& steps) {
        // The config is handed out as const, so the cast is what lets a test replace the steps of
        // one scene.
        const_cast<AllNoviceConfig&>(g_config->GetAllNoviceConfig())[scene] = {scene, steps};
    }

    void EnterAtLevel(int level) {
        g_gamedata->GetAccountInfo().level = level;
        tcore::ISceneLayer* layer = EnterScene("login");
        const auto panel = engine::make<engine::Panel>();
        panel->setSize({1920, 1080});
        panel->setTouchHandler(
            [this](engine::Widget&, engine::TouchPhase phase) { m_touches += phase == engine::TouchPhase::Began; });
        // The high depth puts the panel over the scene's own widgets, so a tap that passes the
        // guide is counted and presses nothing else.
        layer->addChild(panel, 1000);
    }

    bool Passes(engine::Vec2 location) {
        m_touches = 0;
        TapAt(location);
        return m_touches == 1;
    }

    int m_touches = 0;
};

TEST_F(NoviceTest, EachKindOfStepDecidesWhichTouchesReachTheScene) {
    // x and y are the middle of the open area: 200 by 100 around (1000, 500) spans 900 to 1100 and
    // 450 to 550, edges included.
    Guide("login", {{.type = 0, .description_content = "Anywhere"},
                    {.type = 1, .x = 1000, .y = 500, .size = {200, 100}, .description_content = "Only here"},
                    {.type = 2, .description_content = "For good"}});
    EnterAtLevel(5);
    EXPECT_TRUE(Shows("Anywhere"));
    // The touch that ends the first step is swallowed.
    EXPECT_FALSE(Passes(kElsewhere));

    EXPECT_FALSE(Passes({1101, 500}));
    EXPECT_FALSE(Passes({1000, 449}));
    EXPECT_TRUE(Shows("Only here"));
    EXPECT_TRUE(Passes({1100, 550}));

    EXPECT_TRUE(Passes(kElsewhere));
    EXPECT_TRUE(Shows("For good"));
    // The last step lets touches through without ending, so its index, 2, stays the saved
    // progress.
    EXPECT_EQ(engine::settings().integer("novice:login"), 2);
}

TEST_F(NoviceTest, AStepWaitsForItsLevelAndALaterVisitGoesOnFromIt) {
    Guide("login", {{.description_content = "First"}, {.level = 3, .description_content = "Second"}});
    EnterAtLevel(2);
    EXPECT_FALSE(Passes(kElsewhere));
    // At level 2 the second step is not due yet, so nothing is shown and touches pass.
    EXPECT_FALSE(FindShown("pnl_teach"));
    EXPECT_TRUE(Passes(kElsewhere));

    EnterAtLevel(3);
    EXPECT_TRUE(Shows("Second"));
    EXPECT_FALSE(Passes(kElsewhere));
    EnterAtLevel(3);
    EXPECT_FALSE(FindShown("pnl_teach"));
}

TEST_F(NoviceTest, AStepThatWasShowingIsGoneAboveLevelFive) {
    Guide("login", {{.description_content = "First"}});
    EnterAtLevel(5);
    EnterAtLevel(6);
    EXPECT_FALSE(FindShown("pnl_teach"));
    EXPECT_TRUE(Passes(kElsewhere));
}

TEST_F(NoviceTest, AnotherAccountBeginsEveryGuideAgain) {
    const std::string scenes[] = {"main", "plot", "chip", "store", "invite", "match"};
    for (const std::string& scene : scenes) engine::settings().setInteger("novice:" + scene, 1);
    g_core->PushEvent(EVENT_SWITCH_ACCOUNT);
    for (const std::string& scene : scenes) EXPECT_EQ(engine::settings().integer("novice:" + scene), 0) << scene;
}

}  // namespace
