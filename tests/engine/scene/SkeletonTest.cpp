/*
 * Loads a two-bone rig written as text, plays its animations on numbered tracks and checks bone
 * places, end reports, cloning, drawing and refusals. Load() writes the JSON, the atlas and the
 * picture under one base name; advance() moves the tracks on, and pose() brings the bones to where
 * the tracks put them. The last two tests need no files and ask timelines for their values
 * directly.
 */
#include "engine/scene/Skeleton.h"

#include <algorithm>

#include "engine/scene/SkeletonData.h"
#include "tests/engine/scene/ResourceFileTest.h"

namespace test {
namespace {

using engine::Skeleton;

const std::string kAtlas = "red 2 2 12 12 0 -10 60 20\ngreen 18 2 12 12 0 -10 60 20\nblue 34 2 12 12 0 -10 60 20\n";
// Keyed positions are added to the bone's own, so "arm", which stands at x 10, is at 110 when
// "slide" ends.
const std::string kJson = R"({
    "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10}],
    "slots": [{"name": "gun", "bone": "arm", "picture": "red"}],
    "skins": [{"name": "moss", "pictures": {"red": "green"}}],
    "animations": [
        {"name": "slide", "duration": 1, "timelines": [
            {"bone": "arm", "property": "x", "keys": [[0, 0], [1, 100]]},
            {"bone": "arm", "property": "y", "keys": [[0, 0], [1, 100, "in"]]}]},
        {"name": "kick", "duration": 0.25, "timelines": [
            {"bone": "arm", "property": "x", "keys": [[0, -5]]},
            {"slot": "gun", "property": "alpha", "keys": [[0, 1], [0.25, 0.5]]},
            {"slot": "gun", "property": "picture", "keys": [[0, "red"], [0.2, "blue"]]}]}]})";

class SkeletonTest : public ResourceFileTest {
protected:
    // The count gives each load a base name of its own, so two loads in a test never share files.
    // load() gets that name without an extension.
    engine::Ref<Skeleton> Load(const std::string& json = kJson, const std::string& atlas = kAtlas) {
        const std::string name = "rig" + std::to_string(++m_count);
        m_folder.Write(name + ".json", json);
        m_folder.Write(name + ".atlas", atlas);
        WriteSquares(name + ".png");
        return Skeleton::load(m_folder.Path() / name);
    }

    // Poses first, since advancing or clearing a track is not yet seen in the bones.
    static engine::Vec2 Arm(Skeleton& skeleton) {
        skeleton.pose();
        return skeleton.findBone("arm")->transform().origin;
    }

    int m_count = 0;
};

TEST_F(SkeletonTest, AHigherTrackWinsOnlyWhatItMovesAndUntilItIsCleared) {
    const auto skeleton = Load();
    skeleton->play(2, "kick", false);
    skeleton->play(0, "slide", true);
    // An unknown animation is refused and leaves "slide" playing on the track.
    EXPECT_FALSE(skeleton->play(0, "dance", true));
    skeleton->advance(1.5f);
    // Looped, "slide" stands at 0.5: x would be 10 + 50 and y is 100 * 0.25, eased in. "kick" is
    // over but still holds x at 10 - 5 and has no keys for y.
    EXPECT_EQ(Arm(*skeleton), engine::Vec2(5, 25));
    skeleton->clearTrack(2);
    EXPECT_EQ(Arm(*skeleton), engine::Vec2(60, 25));
}

TEST_F(SkeletonTest, ReportsEachEndOnceEvenWhenTheHandlerChangesTheTracks) {
    const auto skeleton = Load();
    std::vector<std::string> ended;
    skeleton->setCompletionHandler([&](const engine::TrackEntry& entry) {
        ended.emplace_back(entry.animation);
        // Starts a track from within the report of another, while advance() is still at work.
        if (ended.size() == 1) skeleton->play(0, "slide", true);
    });
    skeleton->play(1, "kick", false);
    for (int step = 0; step < 10; ++step) skeleton->advance(0.25f);
    // "kick" ends in the first step and is not told again. The remaining 2.25 seconds hold two
    // full rounds of "slide", and each round counts as an end.
    EXPECT_THAT(ended, testing::ElementsAre("kick", "slide", "slide"));
}

TEST_F(SkeletonTest, AClonePlaysOnWithoutTheOriginalsHandler) {
    const auto holder = engine::make<engine::Node>();
    const auto original = Load();
    holder->addChild(original);
    int ends = 0;
    original->setCompletionHandler([&](const engine::TrackEntry&) { ++ends; });
    original->play(0, "slide", false);
    original->advance(0.5f);

    // Cloning the parent must bring a skeleton along as a skeleton, at the time its track had
    // reached.
    const engine::Ref<engine::Node> row = holder->clone();
    auto* copy = dynamic_cast<Skeleton*>(row->children().at(0).get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(Arm(*copy), Arm(*original));
    copy->advance(1);
    EXPECT_EQ(ends, 0);
    // At 1.5 seconds the animation, not looped, holds its last keys.
    EXPECT_EQ(Arm(*copy), engine::Vec2(110, 100));
}

TEST_F(SkeletonTest, DrawsTurnedBonesSkinsAndKeyedSlots) {
    Skeleton* skeleton = m_screen.Add(Load(), {100, 100});
    skeleton->findBone("arm")->setRotation(90);
    skeleton->setSkin("moss");
    m_screen.Draw();
    // Bones turn counterclockwise, so the picture, 60 long, points up from (110, 100). Unturned it
    // would cover (150, 100). The skin shows green for red.
    EXPECT_THAT(m_screen.At(110, 150), LooksLike(kGreen));
    EXPECT_THAT(m_screen.At(150, 100), LooksLike(engine::kBlack));
    EXPECT_NEAR(skeleton->poseBounds().size.height, 60, 0.01);

    skeleton->play(0, "kick", false);
    skeleton->advance(1);
    m_screen.Draw();
    // Past its end "kick" shows blue at half strength over black, 5 further left. It has no keys
    // for the rotation, so the angle set by hand stays.
    EXPECT_THAT(m_screen.At(100, 150), LooksLike({0, 0, 128}));
    EXPECT_EQ(skeleton->findBone("arm")->rotation(), 90);
}

TEST_F(SkeletonTest, RefusesBrokenFiles) {
    // Each change hits the first match in the text: "10" is the x of "arm". A bone that names
    // itself as parent is unknown, because a parent must be listed before its children.
    const Damage damages[] = {
        {"]}]}]}", "", "not JSON"},
        {"10", std::string(5000, '['), "nested"},
        {"10", "1e30", "bad number"},
        {R"("parent": "root")", R"("parent": "arm")", "unknown bone"},
        {R"({"name": "root"})", "7", "expected an object"},
        {R"("green")", R"("gold")", "unknown picture"},
        {"[[0, -5]]", "[]", "no keys"},
        {"[[0, -5]]", "[[1, 0], [0, 0]]", "out of order"},
        {"[[0, -5]]", "[[0]]", "a time and a value"},
        {R"("alpha")", R"("x")", "unknown slot property"},
    };
    for (const Damage& damage : damages) {
        EXPECT_FALSE(Load(damage.Of(kJson)));
        ExpectRefusal(".json", damage.fault);
    }
    // The blue part is 12 wide: from 34 it ends at 46, from 40 it would end at 52, outside the
    // picture's 48.
    for (const Damage& damage : {Damage{"34", "40", "outside"}, Damage{"34", "nan", "bad number"}}) {
        EXPECT_FALSE(Load(kJson, damage.Of(kAtlas)));
        ExpectRefusal(".atlas", damage.fault);
    }
}

TEST(SkeletonTimeline, ShortAndLongTimelinesInterpolateAlikeAndHoldTheirEnds) {
    // Keys at 0, 1, 2 ... with ten times that value: a few are scanned, many are searched.
    for (const int keys : {3, 12}) {
        engine::SkeletonData::Timeline timeline;
        for (int key = 0; key < keys; ++key) timeline.keys.push_back({static_cast<float>(key), 10.f * key});
        const float end = static_cast<float>(keys - 1);
        // With three keys 2.25 is past the end and gives 20, with twelve it lies between keys and
        // gives 22.5.
        for (const float time : {-1.f, 0.f, 0.5f, 1.f, 2.25f, end - 0.5f, end, end + 5}) {
            EXPECT_FLOAT_EQ(timeline.valueAt(time), 10 * std::clamp(time, 0.f, end)) << keys << " keys at " << time;
        }
    }
}

TEST(SkeletonTimeline, AKeyHoldsFromItsTimeAndTheLastOfKeysAtOneTimeWins) {
    using Ease = engine::SkeletonData::Ease;
    // A step to 10 at 1, then on to 20 at 2, where it jumps to 30, and on to 40 at 3.
    const std::vector<engine::SkeletonData::Key> keys = {{0, 0}, {1, 10, Ease::Step}, {2, 20}, {2, 30}, {3, 40}};
    // The ease belongs to the key it leads to, so 0.5 still gives 0 and not 5. At 2 the later of
    // the two keys counts, and 2.5 lies between 30 and 40.
    const std::pair<float, float> expected[] = {{-1, 0}, {0.5f, 0}, {1, 10}, {1.5f, 15}, {2, 30}, {2.5f, 35}, {3, 40}};
    // Held at 40 by keys after the end, the same keys are searched rather than scanned.
    for (const int held : {0, 6}) {
        engine::SkeletonData::Timeline timeline{.keys = keys};
        for (int key = 0; key < held; ++key) timeline.keys.push_back({static_cast<float>(10 + key), 40});
        for (const auto& [time, value] : expected) {
            EXPECT_FLOAT_EQ(timeline.valueAt(time), value) << timeline.keys.size() << " keys at " << time;
        }
    }
}

}  // namespace
}  // namespace test
