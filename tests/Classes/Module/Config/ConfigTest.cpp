/*
 * Checks the configuration object on its own, freshly initialised from the core for each test. The
 * tests cover switches that outlast the object, lookups by level or id, and the one change that is
 * made to a loaded table.
 */
#include "Module/Config/Config.h"

#include "tests/Classes/support/GameTest.h"

namespace game {
namespace {

class Configuration : public test::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        ASSERT_TRUE(m_config.Initialize(g_core));
    }

    Config m_config;
};

TEST_F(Configuration, SwitchesStartOnAndAreRemembered) {
    EXPECT_TRUE(m_config.GetBgmEnable());
    EXPECT_TRUE(m_config.GetHighProformance());
    m_config.SetBgmEnable(false);

    // A second object shares with the first only what was stored outside it, so it sees what the
    // next start would see.
    Config nextStart;
    nextStart.Initialize(g_core);
    EXPECT_FALSE(nextStart.GetBgmEnable());
    EXPECT_TRUE(nextStart.GetHighProformance());
}

TEST_F(Configuration, TheExperienceBarIsThatOfTheNextLevel) {
    const AllAccountInfo& levels = m_config.GetAllAccountInfo();
    const int top = levels.rbegin()->first;
    // Level 3 shows the value kept in the record of level 4. The top level has no next one and
    // uses its own; above it the answer is 0 with a failed check.
    EXPECT_EQ(m_config.GetAccountTotalExp(3), levels.at(4).exp_deviation);
    EXPECT_EQ(m_config.GetAccountTotalExp(top), levels.at(top).exp_deviation);
    EXPECT_EQ(m_config.GetAccountTotalExp(top + 1), 0);
    EXPECT_THAT(m_checks.Take(), testing::ElementsAre("wtf"));
}

TEST_F(Configuration, ADiscountKeepsTheBasePriceAndUnknownIdsChangeNothing) {
    const oShopConfig& goods = m_config.GetAllShopInfo().begin()->second;
    // Copied first, because goods refers to the live record and its price is overwritten by the
    // next call.
    const int price = goods.price;
    m_config.SetShopDiscountByID(goods.goods_id, 80, 8);
    EXPECT_EQ(std::tuple(goods.price, goods.discount, goods.base_price), std::tuple(80, 8, price));

    m_config.SetShopDiscountByID(-5, 1, 1);
    // Null shows that the discount for an unknown id did not create an entry.
    EXPECT_EQ(m_config.GetAllShopInfo().GetShop(-5), nullptr);
    oTankConfig tank{.tank_id = 77};
    EXPECT_FALSE(m_config.GetTankById(-5, tank));
    EXPECT_EQ(tank.tank_id, 77);
}

}  // namespace
}  // namespace game
