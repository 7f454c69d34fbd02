/*
 * Checks that the map is moved and scaled so that the followed tank stands in the middle of the
 * screen.
 */
#include "Module/Common/MapEffects.h"
#include "Module/Interface/ICamera.h"
#include "engine/scene/TileMap.h"
#include "tests/Classes/support/BattleTest.h"

namespace {

using CameraTest = test::BattleTest;

TEST_F(CameraTest, CentresTheFollowedTankAtItsSightRange) {
    Start();
    const engine::TileMap* map = game::CurrentMap();
    // The screen's centre less the host's place: 960 - 1000 and 540 - 1000.
    EXPECT_EQ(map->position(), engine::Vec2(-40, -460));

    // Tank 2 does not exist yet, so the map stays put until it appears.
    g_camera->SetFollow(2);
    PushMove(kHostId, eState::stop, {1200, 1200}, 0);
    EXPECT_EQ(map->position(), engine::Vec2(-40, -460));

    PushMonster({.id = 2, .position = {1500, 700}, .tankId = 906, .type = ePlayerType::elite_boss});
    Frame();
    EXPECT_FLOAT_EQ(map->scale().x, 0.8f);
    EXPECT_LT(ViewOf(2)->toWorld({}).distanceTo({960, 540}), 0.01f);
}

}  // namespace
