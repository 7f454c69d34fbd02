/*
 * Loads resources through a table extended with rows of the tests' own and checks the nodes,
 * depths, picture paths and lifetimes that result. The constructor prepares a temporary folder
 * with the changed table and a tiny skeleton and puts it first on the search path. GoogleTest
 * constructs the fixture before it calls SetUp, so the files are in place when the game is set up.
 * Nodes that need a running scene are added to m_scene, which SetUp makes the current one.
 */
#include "Module/Interface/IResource.h"

#include "Module/Interface/IShader.h"
#include "Module/Resource/LightLineRender.h"
#include "Module/Resource/PerlinNoise.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Skeleton.h"
#include "tests/Classes/support/GameTest.h"

namespace test {
namespace {

using engine::Vec2;
using testing::ElementsAre;

// The values count up from 900001 and must match the ids in the rows added below; kUnknown,
// 900007, has no row.
enum Id { kPicture = 900001, kSpine, kParticle, kLightning, kOddType, kMissingSpine, kUnknown };

class ResourceTest : public GameTest {
protected:
    ResourceTest() {
        // The folders are copied because the table gets changed, and the original must stay as it
        // is.
        for (const char* folder : {"config", "dccenter"})
            copy(BuildDir() / "res" / folder, m_files.Path() / folder, std::filesystem::copy_options::recursive);
        std::string table = ReadFile(m_files.Path() / "config/resources.xml");
        // The last closing tag is that of the root element, so the rows land inside it.
        table.insert(table.rfind("</"), R"(
            <resources id="900001" type="0" res="texture/lighting" loop="false" zorder="5"/>
            <resources id="900002" type="1" res="rig" actionname="fire" loop="false" zorder="-1"/>
            <resources id="900003" type="2" res="rig" loop="false" zorder="5"/>
            <resources id="900004" type="3" res="bolt" loop="false" zorder="0"/>
            <resources id="900005" type="9" res="rig" loop="false" zorder="0"/>
            <resources id="900006" type="1" res="nowhere" loop="false" zorder="0"/>)");
        m_files.Write("config/resources.xml", table);
        // "move" sets only x and "fire" only y, so the bone's position tells which of them is in
        // effect; "rest" has no timelines and leaves both alone.
        m_files.Write("rig.json", R"({"bones": [{"name": "body"}], "animations": [
            {"name": "move", "duration": 1, "timelines": [{"bone": "body", "property": "x", "keys": [[0, 1]]}]},
            {"name": "fire", "duration": 0.05, "timelines": [{"bone": "body", "property": "y", "keys": [[0, 2]]}]},
            {"name": "rest", "duration": 1}]})");
        m_files.Write("rig.atlas", "");
        m_files.Write("rig.plist", "<plist><dict/></plist>");
        engine::Image(1, 1).savePng(m_files.Path() / "rig.png");
        // Being first on the path, this folder hides the built files of the same names.
        engine::files().prependSearchPath(m_files.Path().string());
    }

    void SetUp() override {
        GameTest::SetUp();
        engine::director().replaceScene(m_scene);
        Frame();
    }

    TempDir m_files;
    engine::Ref<engine::Layer> m_scene = engine::make<engine::Layer>();
};

TEST_F(ResourceTest, BuildsEachKindAtItsDepthAndNamesItsPicture) {
    const struct {
        Id id;
        eResourceKind kind;
        int z;
        const char* picture;
    } cases[] = {{kPicture, eResourceKind::Picture, 2007, "texture/lighting.png"},
                 {kSpine, eResourceKind::Spine, 2001, "rig.png"},
                 {kParticle, eResourceKind::Particle, 0, "rig.png"},
                 {kLightning, eResourceKind::Lightning, 2002, ""}};
    for (const auto& expected : cases) {
        const auto [kind, node] = g_resource->Load(expected.id, {{0, 0}});
        ASSERT_TRUE(node) << expected.id;
        EXPECT_EQ(kind, expected.kind);
        EXPECT_EQ(node->localZ(), expected.z);
        EXPECT_EQ(g_resource->GetResourceTexturePath(expected.id), expected.picture);
    }
    EXPECT_EQ(g_resource->GetResourceTexturePath(-1), "");
}

TEST_F(ResourceTest, WhatCannotBeBuiltIsAFailedCheck) {
    for (const Id id : {kUnknown, kOddType, kLightning, kMissingSpine}) {
        // No points are passed, and that alone makes the lightning fail, though its row is valid.
        const auto [kind, node] = g_resource->Load(id);
        EXPECT_FALSE(node);
        // For a missing skeleton the kind is already known when loading fails, so it is returned
        // along with the empty node.
        EXPECT_EQ(kind, id == kMissingSpine ? eResourceKind::Spine : eResourceKind::None);
        EXPECT_THAT(m_checks.Take(), ElementsAre("wtf"));
    }
}

TEST_F(ResourceTest, MoveOutlastsCleanActionsUntilItIsStopped) {
    const engine::Ref<ISpine> spine = g_resource->LoadSpine("rig");
    // No frame runs here, so the bones have to be updated by hand before they are read.
    const auto body = [&] {
        spine->UpdateWorldTransform();
        return spine->FindBone("body")->transform().origin;
    };
    spine->LoadAction("move", true, true);
    spine->LoadAction("fire", false, true);
    // The third argument asks to clean earlier actions, yet "move" keeps its x of 1 next to the y
    // of 2 from "fire".
    EXPECT_EQ(body(), Vec2(1, 2));
    spine->LoadAction("rest", false, true);
    // "rest" does clean "fire" away, so y falls back to 0 while x stays.
    EXPECT_EQ(body(), Vec2(1, 0));
    spine->StopAction("move");
    EXPECT_EQ(body(), Vec2(0, 0));
}

TEST_F(ResourceTest, EffectsAndLightningsGoAwayByThemselves) {
    const int nodesBefore = engine::Node::liveCount();
    {
        const LoadedResource effect = g_resource->Load(kSpine);
        effect.Spine()->ReleaseWhenCompleted();
        m_scene->addChild(effect.node);
        m_scene->addChild(g_resource->Load(kLightning, {{0, 0}, {10, 0}}).node);
    }
    Run(30);
    EXPECT_EQ(m_scene->children().size(), 2u);
    Run(150);
    // The effect's "fire" action takes 50 ms and is over by now, 180 ms after the start; the
    // second node follows within the next 50 ms.
    EXPECT_EQ(m_scene->children().size(), 1u);
    Run(50);
    // Equal counts prove that the nodes were destroyed and not merely detached.
    EXPECT_EQ(engine::Node::liveCount(), nodesBefore);
}

TEST_F(ResourceTest, ALightningIsAStripOfSegmentsThatReallyShows) {
    const engine::Ref<engine::Node> node = g_resource->Load(kLightning, {{100, 500}, {115, 500}, {140, 500}}).node;
    m_scene->addChild(node);
    Draw();
    const auto& vertices = dynamic_cast<LightLineRender&>(*node).mesh().vertices;
    // The spans of 15 and 25 units are cut into 2 and 3 segments of four vertices each, 20 in all.
    ASSERT_EQ(vertices.size(), 4u * (2 + 3));
    EXPECT_EQ(vertices.front().position, Vec2(0, 0));
    // Vertices are relative to the first point, so the end at 140 becomes 40.
    EXPECT_EQ(vertices[vertices.size() - 2].position, Vec2(40, 0));
    EXPECT_NEAR(vertices[1].position.distanceTo(vertices[2].position), 256, 0.01);

    m_scene->addChild(g_resource->Load(kLightning, {{200, 500}, {1700, 500}}).node);
    Draw();
    const engine::Image frame = engine::renderer().capture();
    int brightest = 0;
    // The strip runs from x 200 to 1700 and so crosses the middle column; searching its whole
    // height spares the test from knowing at which y the light is drawn.
    for (int y = 0; y < frame.height(); ++y) brightest = std::max<int>(brightest, frame.at(frame.width() / 2, y).r);
    EXPECT_GT(brightest, 200);
    EXPECT_TRUE(g_shader->GetGLProgram(IShader::kShine)->build());
}

TEST(PerlinNoiseTest, BlendsTheHashesOfItsNeighbours) {
    const PerlinNoise noise(0, 10, 2, 0);
    // The arguments 0 and 10 are the range, so noise between -1 and 1 is stretched around 5: 5 + 5
    // * -0.281791 is about 3.591.
    EXPECT_NEAR(noise.generateNoise1D(0), 5 + 5 * -0.281791, 1e-5);
    // 500.25 lies halfway between two neighbours and must be their mean.
    EXPECT_NEAR(noise.generateNoise1D(500.25), (noise.generateNoise1D(500) + noise.generateNoise1D(500.5)) / 2, 1e-5);
}

}  // namespace
}  // namespace test
