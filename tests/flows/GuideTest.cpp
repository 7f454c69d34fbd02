/*
 * Plays a new account through the tutorial battle and the guided scenes, once for each of four
 * screen shapes. The words to expect and the points to touch come from g_config, so the run
 * follows the game's own guide tables. Follow serves scenes where touching is enough, and
 * PlayTheTutorial adds driving and shooting through m_pilot. The order of calls matters: the steps
 * of "main" are taken up again between visits to other scenes.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <map>

#include "Module/Common/BattleObjects.h"
#include "Module/Common/MapEffects.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IGameData.h"
#include "Module/Interface/IMap.h"
#include "Module/Interface/INovice.h"
#include "engine/io/Settings.h"
#include "tests/drive/GameRun.h"
#include "tests/drive/Lobby.h"
#include "tests/drive/Pilot.h"
#include "tests/drive/Sight.h"

namespace {

using namespace std::chrono_literals;
using drive::FindInSight;

constexpr int kFirstLevel = 101;
constexpr int kShopLevel = 3;

struct Shape {
    const char* name;
    int width;
    int height;

    // GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName makes the
    // test's name of it, so names must be unique and hold nothing but letters, digits and
    // underscores.
    friend void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }
};

// The map sorts by distance from the host, so its first entry is the nearest: offsets (30, 40) and
// (0, 60) give the keys 50 and 60, and the first is answered. At equal distances the later item
// replaces the earlier; without a match the answer is a zero vector.
engine::Vec2 NearestPickUp(int kind) {
    std::map<float, engine::Vec2> byDistance;
    for (const IObject* item : drive::BattleObjects(dc::battle::kPropTable)) {
        if (item->GetAttrInt64(dc::prop::config_id) != kind) continue;
        const engine::Vec2 way = game::PositionOf(item) - game::PositionOf(game::Host());
        byDistance[std::hypot(way.x, way.y)] = game::PositionOf(item);
    }
    return byDistance.empty() ? engine::Vec2{} : byDistance.begin()->second;
}

/// A new player who does what the guides say, and touches only where their finger points.
class GuideFlow : public testing::TestWithParam<Shape> {
protected:
    // Both ends are included, so 0 and 1 mean two steps. An unknown scene or a step past the end
    // throws from at().
    void Follow(const std::string& scene, size_t first, size_t last) {
        for (size_t i = first; i <= last; ++i) {
            const oStep& step = g_config->GetAllNoviceConfig().at(scene).steps.at(i);
            m_player.Scene(scene);
            Read(step.description_content);
            Touch({step.x, step.y});
        }
    }

    void PlayTheTutorial() {
        const auto& steps = g_config->GetAllNoviceBattleConfig().at(kFirstLevel).steps;
        enum { kWelcome, kDrive, kFire, kDestroy, kPickUp, kCast, kAim, kWin };
        // The predicate copies step because it runs after this call has returned. A step counts as
        // done when the words of the next one are in sight.
        const auto shows = [&](int step) {
            return [&steps, step] { return drive::IsTextInSight(steps.at(step).description_content); };
        };
        const auto touchFinger = [&](int step) {
            Read(steps.at(step).description_content);
            Touch({steps[step].finger_x, steps[step].finger_y});
        };

        touchFinger(kWelcome);
        Read(steps[kDrive].description_content);
        const engine::Vec2 marker{g_map->GetPixelX(steps[kDrive].destination_x, game::CurrentMap()),
                                  g_map->GetPixelY(steps[kDrive].destination_y, game::CurrentMap())};
        m_pilot.DriveUntil("the marker", marker, shows(kFire));
        touchFinger(kFire);
        touchFinger(kDestroy);
        m_pilot.FightUntil("the crate's end", shows(kPickUp));
        Read(steps[kPickUp].description_content);
        // The item is chosen once, from where the host stands after the crate's end.
        m_pilot.DriveUntil("the repair kit", NearestPickUp(steps[kPickUp].step_param1), shows(kCast));
        touchFinger(kCast);
        touchFinger(kAim);
        Read(steps[kWin].description_content);
        m_pilot.FightUntil("the end of the level", drive::IsBattleOver);
    }

    void Read(const std::string& words) {
        m_player.See(words);
        m_player.Wait(500ms);
    }

    void Touch(engine::Vec2 location) {
        m_player.Down(location);
        m_player.Up(location);
    }

    // Declared first because the player and the pilot below are initialised from it.
    drive::GameRun m_run{{.width = GetParam().width, .height = GetParam().height, .server = {.seed = 3}}};
    drive::Driver& m_player = m_run.Player();
    drive::Pilot m_pilot{m_player};
};

TEST_P(GuideFlow, LeadsThroughTheTutorialAndEveryGuidedScene) {
    drive::EnterLobby(m_player, "Ironside");
    Follow("main", 0, 1);
    Follow("plot", 0, 1);
    Follow("invite", 0, 0);
    Follow("match", 0, 1);
    m_player.Scene("plotwar");
    PlayTheTutorial();
    EXPECT_FALSE(FindInSight("pnl_teach")) << "the battle's end closes its last step";
    drive::PassResults(m_player, "plot");
    m_player.Until("the level's stars", [] { return FindInSight("lsv_star/pnl_star@3"); });

    m_player.Tap("btn_back");
    Follow("main", 2, 2);
    Follow("chip", 0, 2);
    m_player.See("Saved successfully");
    m_player.Tap("btn_yes");

    // Sets the level directly instead of earning it, before the return to "main" where the next
    // step is expected.
    g_gamedata->GetAccountInfo().level = kShopLevel;
    m_player.Tap("btn_back");
    Follow("main", 3, 3);
    Follow("store", 0, 1);
    m_player.Tap("btn_back");
    Follow("main", 4, 4);

    // Progress is a count, not an index: a scene with steps 0 to 4 must have stored 5. A scene
    // added to the configuration but not followed above fails here.
    for (const auto& [scene, guide] : g_config->GetAllNoviceConfig())
        EXPECT_EQ(engine::settings().integer(game::GuideProgressSetting(scene)), std::ssize(guide.steps)) << scene;
    EXPECT_FALSE(FindInSight("pnl_teach"));
    EXPECT_THAT(m_run.FailedChecks(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shapes, GuideFlow,
                         testing::Values(Shape{"Normal", 960, 540}, Shape{"Tablet", 1024, 768},
                                         Shape{"Wide", 1218, 562}, Shape{"TwoToOne", 1126, 563}),
                         testing::PrintToStringParamName());

}  // namespace
