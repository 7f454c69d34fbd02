/*
 * Checks how a tank's view turns, aims, shows its bars and lays effects during a running battle
 * with the host and two other tanks. Some tests call the view directly, others change the tank's
 * attributes or push a message and let the battle pass it on. Run then gives the timers their
 * time, and the results are read from the view's getters or from the nodes under the view and the
 * map.
 */
#include "Module/Interface/IComponent.h"
#include "Module/Interface/IConfig.h"
#include "engine/scene/ProgressTimer.h"
#include "tests/Classes/support/BattleShow.h"
#include "tests/Classes/support/BattleTest.h"

namespace test {
namespace {

using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr long long kOther = 2;
constexpr long long kThird = 3;

class TankTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // Both tanks stand at the same height, 400 apart, so kOther's gun points level to the
        // right when it aims at kThird.
        Start({kHostSetup, {.id = kOther, .position = {1400, 1000}}, {.id = kThird, .position = {1800, 1000}}});
    }

    // The path starts below the view's first child, not at the view itself.
    static const engine::Node* PartOf(long long id, const char* path) {
        return ViewOf(id)->children().front()->find(path);
    }
};

// A tenth of the way, cut to whole degrees, is added ten times. From 0, 270 is nearer as -90 and
// stays negative. From 0 to 45 a step is 4, not 4.5, so the turn ends at 40; from there to 90 it
// is 5 and comes out even.
TEST_F(TankTest, OtherTanksTurnTheShortWayInTenStepsAndTheHostAtOnce) {
    for (const auto& [asked, reached] : {std::pair{270, -90}, {0, 0}, {45, 40}, {90, 90}}) {
        ViewOf(kOther)->Rotate(asked);
        Run(250);
        EXPECT_EQ(ViewOf(kOther)->GetAngle(), reached) << asked;
    }
    ViewOf(kHostId)->Rotate(45);
    EXPECT_EQ(ViewOf(kHostId)->GetAngle(), 45);

    auto* away = ViewOf(kThird);
    // Keeps the view alive once its parent has let go of it.
    const engine::Ref<engine::Node> kept = away;
    away->removeFromParent();
    away->Rotate(90);
    EXPECT_EQ(away->GetAngle(), 90) << "off the screen no timer would end the turn";
}

TEST_F(TankTest, TheGunFollowsItsTargetLeadsAMovingOneAndObeysItsLock) {
    ITank& view = *ViewOf(kOther);
    game::FindTank(kOther)->SetAttrInt64(dc::player::target_id, kThird);
    Run(30);
    // Straight to the right is reported as 360 here, not as 0.
    EXPECT_EQ(view.GetMuzzleAngle(), 360);

    PushMove(kThird, eState::move, {1800, 1000}, 90);
    // Puts the target back level with the gun, so the angle comes from the lead alone: 12.99
    // degrees, cut to 12.
    game::SetPosition(game::FindTank(kThird), {1800, 1000});
    view.Aim();
    EXPECT_EQ(view.GetMuzzleAngle(), 12) << "atan(300 / 1300), the speeds of tank and shell";

    view.LockMuzzle(true);
    view.SetMuzzleAngle(200);
    // The target is still set, so without the lock the gun would swing back to it in this time.
    Run(100);
    EXPECT_EQ(view.GetMuzzleAngle(), 200);
}

TEST_F(TankTest, BoardsShowTheSideAndBarsRunAFullLengthInASecond) {
    // Taken before the board calls below and read after them, so those calls must leave this node
    // in place.
    const auto* bar =
        dynamic_cast<engine::ProgressTimer*>(PartOf(kOther, "pnl_player_info/node_hp")->children()[0].get());
    const auto hpOf = [](long long id) {
        return dynamic_cast<engine::ProgressTimer&>(*PartOf(id, "pnl_player_info/node_hp")->children().at(0)).texture();
    };
    EXPECT_NE(hpOf(kHostId), hpOf(kOther));
    ViewOf(kOther)->SetHpBorad(3);
    ViewOf(kOther)->SetLevelPanel(-1);
    // kThird got no such calls, so equal textures show that the values 3 and -1 left kOther's bar
    // as it was.
    EXPECT_EQ(hpOf(kThird), hpOf(kOther));

    Run(1100);
    ViewOf(kOther)->SetHP(20);
    Run(400);
    EXPECT_NEAR(bar->percent(), 60, 1.5);
    // From 100 to 20 is 80 percent of the length and takes 800 ms. After 400 ms the bar is at 60,
    // and after 850 ms it has arrived and stays.
    Run(450);
    EXPECT_EQ(bar->percent(), 20);
}

TEST_F(TankTest, AChangeKeepsTheDirectionsAndAnUnknownTankOrSkinTheOldView) {
    ITank& view = *ViewOf(kHostId);
    view.Rotate(30);
    view.SetMuzzleAngle(200);
    // The references keep both animations alive, so the replaced one can still be asked for its
    // parent.
    const engine::Ref<ISpine> first = view.GetAnimation();
    view.ChangeTankView(102, 12);
    const engine::Ref<ISpine> second = view.GetAnimation();
    EXPECT_FALSE(first->parent());
    EXPECT_EQ(std::pair(view.GetAngle(), view.GetMuzzleAngle()), std::pair(30, 200));

    // Each failing call reports one check and changes nothing, so the animation made by the valid
    // change has to be running still.
    view.ChangeTankView(7, -1);
    view.ChangeTankView(103, 7);
    EXPECT_FALSE(g_component->CreateTank(9, 7, -1));
    EXPECT_THAT(m_checks.Take(), ElementsAre("cant find tank config id : 7", "cant find tank 103's oSkinConfig id : 7",
                                             "cant find tank config id : 7"));
    EXPECT_TRUE(second->isRunning());
}

TEST_F(TankTest, EffectsGoAwayAndTheAimedMarkerIsShared) {
    for (const auto kind : {eTankAnimation::Death, eTankAnimation::Relive, eTankAnimation::LevelUp}) {
        ViewOf(kThird)->LoadAnimation(kind);
    }
    // Two of the three effects are laid on the map at the tank's place, and one hangs on the tank
    // itself.
    EXPECT_THAT(EffectsOnMap(), ElementsAre(Vec2(1800, 1000), Vec2(1800, 1000)));
    EXPECT_THAT(EffectsOn(ViewOf(kThird)), SizeIs(1));
    Run(2000);
    EXPECT_THAT(EffectsOnMap(), IsEmpty());

    ViewOf(kThird)->BeAimed();
    ViewOf(kOther)->BeAimed();
    EXPECT_THAT(EffectsOn(ViewOf(kThird)), IsEmpty());
    EXPECT_THAT(EffectsOn(ViewOf(kOther)), SizeIs(1));
    // There is one marker for all tanks: aiming at kOther took it from kThird, and cancelling on
    // kThird removes it from kOther.
    ViewOf(kThird)->CancelBeAimed();
    EXPECT_THAT(EffectsOn(ViewOf(kOther)), IsEmpty());
}

TEST_F(TankTest, EveryTankLaysWheelPrintsButOnlyAtHighPerformance) {
    // Prints are recognised by their z order on the map. Comparing positions exactly works because
    // these tanks do not move.
    const auto printsAt = [](Vec2 spot) {
        return std::ranges::count_if(game::CurrentMap()->children(), [spot](const auto& child) {
            return child->localZ() == game::kWheelPrintZ && child->position() == spot;
        });
    };
    g_config->SetHighProformance(true);
    PushDeath(kThird, kOther);
    Run(2000);
    EXPECT_NEAR(static_cast<double>(printsAt({1400, 1000})), 5, 1);
    EXPECT_NEAR(static_cast<double>(printsAt({1800, 1000})), 5, 1) << "hidden, but laying its prints all the same";
    g_config->SetHighProformance(false);
    // Switching off stops new prints, and those already laid are gone within this time.
    Run(800);
    EXPECT_EQ(printsAt({1400, 1000}), 0);
}

}  // namespace
}  // namespace test
