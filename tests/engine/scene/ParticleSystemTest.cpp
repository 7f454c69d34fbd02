/*
 * Loads a small smoke effect from a plist and checks its particle counts, cloning, drawing and
 * refusals. The tests call advance() themselves, so the counts follow from the numbers in kSmoke.
 */
#include "engine/scene/ParticleSystem.h"

#include "tests/engine/scene/ResourceFileTest.h"

namespace test {
namespace {

using engine::ParticleSystem;

const std::string kSmoke = R"(<plist><dict>
    <key>burst</key><integer>2</integer> <key>rate</key><real>8</real> <key>duration</key><real>1</real>
    <key>life</key><real>2</real> <key>maxParticles</key><integer>8</integer> <key>endAlpha</key><real>1</real>
    <key>trail</key><true/></dict></plist>)";

class ParticleSystemTest : public ResourceFileTest {
protected:
    // The plist names no picture, so one with the same base name is written beside it first. A
    // refused file gives a null result.
    engine::Ref<ParticleSystem> Load(const std::string& text) {
        WriteSquares("smoke.png");
        return ParticleSystem::load(m_folder.Write("smoke.plist", text));
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateUpToItsLimitAndDiesDown) {
    const auto system = Load(kSmoke);
    std::vector<std::size_t> counts;
    for (int step = 0; step < 6; ++step) {
        system->advance(0.5f);
        counts.push_back(system->particleCount());
    }
    // The first half second gives 2 + 8 * 0.5 = 6. The next 4 find room for 2 under the limit of
    // 8. Emission stops after 1 second, and with a life of 2 the first six go at the fifth step,
    // the last two at the sixth.
    EXPECT_THAT(counts, testing::ElementsAre(6, 8, 8, 8, 2, 0));
}

TEST_F(ParticleSystemTest, ACloneStartsAfresh) {
    const auto system = Load(kSmoke);
    system->advance(0.5f);
    const auto copy = engine::cloneOf(*system);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->particleCount(), 0u);
    copy->advance(0.5f);
    EXPECT_EQ(copy->particleCount(), 6u);
}

TEST_F(ParticleSystemTest, ATrailStaysBehindItsBulletButMovesWithTheMap) {
    engine::Node* map = m_screen.Add(engine::make<engine::Node>());
    const auto bullet = engine::make<engine::Node>();
    const auto system = Load(kSmoke);
    map->addChild(bullet);
    bullet->addChild(system);
    bullet->setPosition({50, 50});
    // A step of no time still releases the burst, here at (50, 50) while the bullet is there.
    system->advance(0);
    bullet->setPosition({150, 50});
    map->setPosition({0, 100});
    m_screen.Draw();
    EXPECT_THAT(m_screen.At(50, 150), LooksLike(kGreen));
    EXPECT_THAT(m_screen.At(150, 150), LooksLike(engine::kBlack));
}

TEST_F(ParticleSystemTest, RefusesBrokenFiles) {
    const Damage damages[] = {{"</dict>", "", "not XML"},
                              {"burst", "bust", "unknown key"},
                              {"<integer>8", "<integer>99999999", "maxParticles"},
                              {"<true/>", "", "no value"}};
    for (const Damage& damage : damages) {
        EXPECT_FALSE(Load(damage.Of(kSmoke)));
        ExpectRefusal("smoke.plist", damage.fault);
    }
}

}  // namespace
}  // namespace test
