/*
 * Reads the dots back from the minimap's node tree and compares their pictures and places with the
 * tanks of a battle. A dot is recognised by its texture and its position is scaled back to map
 * units, so the expectations can use the same coordinates as the tank setups and server messages.
 * Tanks come either from the battle's start list or from later pushes, and the two choose their
 * dots by different rules.
 */
#include "Module/UI/Common/Scenes.h"
#include "engine/scene/Sprite.h"
#include "tests/Classes/support/BattleTest.h"

namespace {

using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class MinimapTest : public test::BattleTest {
protected:
    /// Where the shown dots of one picture stand, in map units.
    static std::vector<std::pair<long, long>> Dots(const std::string& name) {
        // The minimap is 300 points wide, so a dot at x 150 stands for the middle of the map.
        const float unitsPerPoint = game::CurrentLayer()->GetMapSize().width / 300;
        const auto look = engine::Sprite::load("texture/dot_" + name + ".png");
        std::vector<std::pair<long, long>> places;
        for (const engine::Node* node :
             game::CurrentRoot()->find("pnl_base/node_mini_map")->children().back()->children()) {
            const auto* dot = dynamic_cast<const engine::Sprite*>(node);
            // Comparing texture pointers works only because loading the same picture again yields
            // the same texture.
            if (!dot || !dot->isVisible() || dot->texture() != look->texture()) continue;
            const Vec2 place = dot->position() * unitsPerPoint;
            places.emplace_back(std::lround(place.x), std::lround(place.y));
        }
        return places;
    }
};

TEST_F(MinimapTest, EachKindHasItsDot) {
    const struct {
        const char* dot;
        ePlayerType type;
        int group;
    } kinds[] = {
        {"teammate", ePlayerType::player, kHostGroup},
        {"enemy", ePlayerType::player, 2},
        {"teammate_t", ePlayerType::tower, kHostGroup},
        {"enemy_t", ePlayerType::tower, 2},
        {"elite", ePlayerType::elite, 0},
        {"guard", ePlayerType::enemy_tank, 0},
    };
    std::vector<test::TankSetup> tanks{{.id = 1, .type = ePlayerType::elite_boss}};
    for (const auto& kind : kinds) {
        // Id 1 is taken by the boss, so the kinds get ids 2 to 7 and stand at x 200 to 700.
        const long long id = std::ssize(tanks) + 1;
        tanks.push_back({.id = id, .position = {id * 100, 700}, .group = kind.group, .type = kind.type});
    }
    tanks.push_back(kHostSetup);
    Start(tanks);

    EXPECT_THAT(Dots("self"), ElementsAre(Pair(1000, 1000)));
    long x = 100;
    // x grows before it is used, so the first kind is looked for at 200, the place of tank 2.
    for (const auto& kind : kinds) EXPECT_THAT(Dots(kind.dot), ElementsAre(Pair(x += 100, 700))) << kind.dot;
}

TEST_F(MinimapTest, APushedMonsterHasTheDotOfItsTypeAlone) {
    Start({kHostSetup});
    // The host's group does not turn a pushed player into a teammate: it gets the guard's dot.
    PushMonster({.id = 2, .position = {200, 700}, .group = kHostGroup, .type = ePlayerType::player});
    PushMonster({.id = 3, .position = {300, 700}, .group = kHostGroup, .type = ePlayerType::tower});
    EXPECT_THAT(Dots("teammate"), IsEmpty());
    EXPECT_THAT(Dots("guard"), ElementsAre(Pair(200, 700)));
    EXPECT_THAT(Dots("teammate_t"), ElementsAre(Pair(300, 700)));
}

TEST_F(MinimapTest, ADotFollowsItsTankWhileItLives) {
    // A tank that enters with no hit points has no dot until it is revived.
    Start({kHostSetup, {.id = 2, .hp = 0}});
    EXPECT_THAT(Dots("enemy"), IsEmpty());
    PushRelive(2, {600, 700});
    EXPECT_THAT(Dots("enemy"), ElementsAre(Pair(600, 700)));
    PushMove(2, eState::stop, {3000, 4000}, 0);
    EXPECT_THAT(Dots("enemy"), ElementsAre(Pair(3000, 4000)));
    PushDeath(2, kHostId);
    EXPECT_THAT(Dots("enemy"), IsEmpty());
}

}  // namespace
