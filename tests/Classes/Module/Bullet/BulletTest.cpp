/*
 * Plays the server's fire and hit pushes against a host and one enemy, and checks the flight of
 * bullets, the damage and what is shown. A fire push creates a bullet object that moves by its
 * configured trajectory as frames run. A hit push is handled on its own: it may name a bullet, but
 * it also works without one, as instant attacks need. Damage, effects, sound and broken cells all
 * come from the hit push, not from a bullet reaching its target.
 */
#include <limits>

#include "Module/Interface/IMap.h"
#include "Module/Resource/LightLineRender.h"
#include "tests/Classes/support/BattleShow.h"
#include "tests/Classes/support/BattleTest.h"

namespace test {
namespace {

using engine::Vec2;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::SizeIs;

constexpr long long kEnemy = 2;
// Straight to the right of the host, 600 away, so a shot at angle 0 points at it.
constexpr Vec2 kEnemyAt{1600, 1000};
constexpr long long kBullet = 7000;

constexpr int kShell = 11;      // 1300 units a second
constexpr int kBlast = 14;      // instant, one effect at the point
constexpr int kLightning = 41;  // instant, an effect on each victim
constexpr int kMissile = 51;    // after 120 ms, turns by 14 degrees every 66 ms
constexpr int kBomb = 53;       // lobbed, 1000 units a second
constexpr int kRocket = 54;     // curved
constexpr int kBeam = 63;       // stands still

class BulletTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Start({kHostSetup, {.id = kEnemy, .position = kEnemyAt}});
    }

    /// From the host, at the enemy, to land on it after 500 ms.
    IObject* Fire(int configId, int angle, long long id = kBullet) {
        oSERVER_FIRE_PUSH push;
        push.set_code(ERROR_NO_ERROR);
        push.set_bullet_config_id(configId);
        push.set_bullet_id(id);
        push.set_caster(kHostId);
        push.set_target(kEnemy);
        push.set_angle(angle);
        push.set_ttl(500);
        Put(push.mutable_position(), kHostSetup.position);
        Put(push.mutable_end_position(), kEnemyAt);
        m_server.Send(SERVER_FIRE_PUSH, push);
        return g_dccenter->FindObject(id);
    }

    // No bullet id is set, so a test that means a certain bullet adds it. The hit point lies well
    // away from the enemy, which tells an effect at the point from one on the victim.
    static oSERVER_BULLET_HIT_PUSH Hit(int configId, int lostHp, eDamageType type = eDamageType::none) {
        oSERVER_BULLET_HIT_PUSH push;
        push.set_bullet_config_id(configId);
        push.set_caster(kHostId);
        Put(push.mutable_position(), {1000, 1600});
        HitResult* result = push.add_target();
        result->set_target(kEnemy);
        result->set_reduce_hp(lostHp);
        result->set_type(type);
        return push;
    }
    void Send(const oSERVER_BULLET_HIT_PUSH& push) { m_server.Send(SERVER_BULLET_HIT_PUSH, push); }
};

TEST_F(BulletTest, EachTrajectoryFliesItsWay) {
    // Each bullet needs its own id, as all four are in the air together.
    const engine::Node* shell = Fire(kShell, 90, kBullet)->GetViewNode();
    const engine::Node* bomb = Fire(kBomb, 180, kBullet + 1)->GetViewNode();
    const engine::Node* rocket = Fire(kRocket, 0, kBullet + 2)->GetViewNode();
    const engine::Node* beam = Fire(kBeam, 45, kBullet + 3)->GetViewNode();
    // Just past the 500 ms of flight. The shell covers 1300 * 0.5 = 650 upwards to y 1650, and the
    // bomb 500 to the left. The tolerances allow for about 15 ms of travel, whereas the rocket
    // must land exactly on its end point.
    Run(510);
    EXPECT_NEAR(shell->position().distanceTo({1000, 1650}), 0, 20);
    // The engine turns clockwise for positive values, so the game's angle 90 becomes -90.
    EXPECT_EQ(shell->rotation(), -90);
    EXPECT_NEAR(bomb->position().distanceTo({500, 1000}), 0, 15);
    EXPECT_NEAR(rocket->position().distanceTo(kEnemyAt), 0, 0.01);
    EXPECT_THAT(rocket->children(), SizeIs(1)) << "its trail";
    EXPECT_EQ(beam->position(), kHostSetup.position);
}

TEST_F(BulletTest, AMissileTurnsTheShortWayUntilItsTargetDies) {
    const IObject* fromBelow = Fire(kMissile, 300, kBullet);
    const IObject* fromAbove = Fire(kMissile, 60, kBullet + 1);
    const IObject* acrossZero = Fire(kMissile, 350, kBullet + 2);
    // Time for one turn, at 120 ms; the next is due at 186. From 300 the short way is up to 314,
    // from 60 down to 46, and from 350 through 360 to 4.
    Run(140);
    EXPECT_EQ(fromBelow->GetAttrInt(dc::bullet::angle), 314);
    EXPECT_EQ(fromAbove->GetAttrInt(dc::bullet::angle), 46);
    EXPECT_EQ(acrossZero->GetAttrInt(dc::bullet::angle), 4);

    // Once its target is dead the missile forgets it, keeps its angle and flies on.
    PushDeath(kEnemy, kHostId);
    const float x = fromBelow->GetAttrFloat(dc::bullet::x);
    Run(300);
    EXPECT_EQ(fromBelow->GetAttrInt(dc::bullet::angle), 314);
    EXPECT_EQ(fromBelow->GetAttrInt64(dc::bullet::target), 0);
    EXPECT_GT(fromBelow->GetAttrFloat(dc::bullet::x), x + 100);
}

TEST_F(BulletTest, AHitEndsTheBulletOnlyWhenItSaysSo) {
    // Holding a reference keeps the node alive after the bullet is gone, so its missing parent can
    // still be checked.
    const engine::Ref<engine::Node> view = Fire(kShell, 0)->GetViewNode();
    Fire(kShell, 0, kBullet + 1);
    oSERVER_BULLET_HIT_PUSH hit = Hit(kShell, 10);
    hit.set_bullet_id(kBullet);
    Send(hit);
    EXPECT_THAT(VolumesOf("hit_shell.mp3"), ElementsAre(FloatNear(0.4f, 0.001f)));
    Run(100);
    // The hit moved the bullet to its own point (1000, 1600), from where it flew on at angle 0 for
    // 1300 * 0.1 = 130 units.
    EXPECT_NEAR(view->position().distanceTo({1130, 1600}), 0, 20);

    // With this flag the same hit takes away the bullet's view, its object and its row, while the
    // second bullet stays.
    hit.set_is_recover(1);
    Send(hit);
    EXPECT_FALSE(view->parent());
    EXPECT_FALSE(g_dccenter->FindObject(kBullet));
    EXPECT_THAT(game::BattleTable(dc::battle::kBulletTable)->CopyColumn(dc::kKeyColumn), ElementsAre(kBullet + 1));
    EXPECT_THAT(EffectsOnMap(), ElementsAre(Vec2(1000, 1600)));
    Run(1000);
    EXPECT_THAT(EffectsOnMap(), IsEmpty());
}

TEST_F(BulletTest, DamageGoesThroughTheShieldAndReflectionPastIt) {
    IObject& enemy = *game::FindTank(kEnemy);
    enemy.SetAttrFloat(dc::player::hp_shield, 100);
    // Shield and hp carry over from one row to the next. The first hit leaves 100 - 37 = 63 of
    // shield; the crit of 93 uses up those 63 and takes the other 30 from the hp, giving 970. The
    // last one stops at 0 instead of going negative.
    const struct {
        int lostHp;
        eDamageType type;
        const char* text;
        float shield;
        float left;
    } hits[] = {{37, eDamageType::none, "37", 63, 1000},
                {0, eDamageType::avoid, "Missing", 63, 1000},
                {93, eDamageType::crit, "Crit 93", 0, 970},
                {5000, eDamageType::breakdown, "Puncture 5000", 0, 0}};
    for (const auto& hit : hits) {
        Send(Hit(kShell, hit.lostHp, hit.type));
        EXPECT_TRUE(Shows(hit.text)) << hit.text;
        EXPECT_EQ(enemy.GetAttrFloat(dc::player::hp_shield), hit.shield);
        EXPECT_EQ(enemy.GetAttrFloat(dc::player::cur_hp), hit.left);
    }

    game::Host()->SetAttrFloat(dc::player::hp_shield, 100);
    // The host is the caster, so reflected damage falls on it: 1000 - 25.5 = 974.5, with its
    // shield untouched.
    oSERVER_BULLET_HIT_PUSH reflected = Hit(kShell, 0);
    reflected.set_reflect_damage(25.5f);
    Send(reflected);
    EXPECT_EQ(game::Host()->GetAttrFloat(dc::player::cur_hp), 974.5f);
    EXPECT_EQ(game::Host()->GetAttrFloat(dc::player::hp_shield), 100);
}

TEST_F(BulletTest, InstantAttacksShowAtThePointOrOnTheVictimsAndBreakCells) {
    engine::TileMap* map = game::CurrentMap();
    int wall = 0;
    // Turns a cell number into column (remainder) and row (quotient), then into the pixel position
    // that the map check expects.
    const auto breaks = [map](int cell) {
        return g_map->CheckIfDestory(g_map->GetPixelX(cell % map->columns(), map),
                                     g_map->GetPixelY(cell / map->columns(), map), map);
    };
    while (!breaks(wall)) ASSERT_LT(++wall, map->columns() * map->rows());
    // A cell listed in the hit must no longer count as destructible afterwards.
    oSERVER_BULLET_HIT_PUSH blast = Hit(kBlast, 1);
    blast.add_grids(wall);
    Send(blast);
    EXPECT_FALSE(breaks(wall));

    Send(Hit(kLightning, 1));
    // The first effect is still that of the blast. The lightning adds one on the enemy and none at
    // its own hit point, which would show as a repeat.
    EXPECT_THAT(EffectsOnMap(), ElementsAre(Vec2(1000, 1600), kEnemyAt));
    // The lightning also draws a line that starts at its caster.
    EXPECT_TRUE(std::ranges::any_of(map->children(), [](const auto& child) {
        return dynamic_cast<LightLineRender*>(child.get()) && child->position() == kHostSetup.position;
    }));
}

TEST_F(BulletTest, NonsenseFromTheServerHarmsNoTank) {
    // This bullet id already belongs to the enemy's tank, and 77 below is no known config. Each
    // trips one check, and the second leaves a bullet without a view.
    Fire(kShell, 0, kEnemy);
    EXPECT_FALSE(Fire(77, 0)->GetViewNode());
    EXPECT_THAT(m_checks.Take(), SizeIs(2));

    game::FindTank(kEnemy)->SetAttrFloat(dc::player::hp, 0);
    oSERVER_BULLET_HIT_PUSH hit = Hit(kShell, 10);
    // Names the tank as the bullet to be removed; its view must survive.
    hit.set_bullet_id(kEnemy);
    hit.set_is_recover(1);
    hit.add_target()->set_target(kBattleId);
    // NaN would spread into the host's hp and then equal nothing, so the comparison with 1000
    // catches it.
    hit.set_reflect_damage(std::numeric_limits<float>::quiet_NaN());
    Send(hit);
    ASSERT_TRUE(ViewOf(kEnemy));
    EXPECT_EQ(game::Host()->GetAttrFloat(dc::player::cur_hp), 1000);
}

}  // namespace
}  // namespace test
