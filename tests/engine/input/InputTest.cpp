/*
 * Sends touches and keys to the shared input by hand and compares what the listeners heard, in
 * order. The fixture makes a layer the running scene; Single makes a listener that notes its name
 * and the phase, and Place hangs a listener on a new node of that scene.
 */
#include "engine/input/Input.h"

#include <gmock/gmock.h>

#include "engine/scene/Director.h"

namespace engine {
namespace {

using testing::ElementsAre;

class InputTest : public testing::Test {
protected:
    InputTest() {
        director().replaceScene(scene);
        director().step();
    }
    /// Lifts the fingers that a test left down, so that the next does not find them.
    ~InputTest() override { input().releaseAll(); }

    Ref<TouchListener> Single(const std::string& name) {
        auto listener = make<TouchListener>();
        listener->onTouch = [this, name](TouchPhase phase, const Touch&) { Note(name, phase); };
        return listener;
    }

    Node* Place(Listener* listener, int localZ = 0) {
        const auto node = make<Node>();
        node->addListener(listener);
        scene->addChild(node, localZ);
        return node;
    }

    void Note(const std::string& name, TouchPhase phase) {
        // Indexed by the phase's value, so the order must be that of TouchPhase. A bare name
        // stands for a touch that begins.
        constexpr const char* kPhases[] = {"", " moved", " ended", " cancelled"};
        heard.push_back(name + kPhases[static_cast<int>(phase)]);
    }

    Ref<Node> scene = make<Layer>();
    std::vector<std::string> heard;
};

// Lower fixed priorities come first. "lifted" then beats "front", since global z counts before
// local z, and "all" comes last in spite of its local z of 9. The hidden node hears nothing.
TEST_F(InputTest, FixedPrioritiesComeFirstThenFrontToBackThenThoseThatHearAll) {
    const auto all = make<MultiTouchListener>();
    all->onTouches = [this](TouchPhase phase, auto) { Note("all", phase); };
    Place(all, 9);
    Place(Single("front"), 5);
    Place(Single("back"));
    Place(Single("lifted"), -1)->setGlobalZ(1);
    Place(Single("hidden"))->setVisible(false);
    const auto first = Single("-1");
    const auto firster = Single("-2");
    input().addListener(first, -1);
    input().addListener(firster, -2);

    input().touchDown(0, {1, 1});
    EXPECT_THAT(heard, ElementsAre("-2", "-1", "lifted", "front", "back", "all"));
    // They belong to no node, so they would outlive this test.
    input().removeListener(first);
    input().removeListener(firster);
}

// Who hears a touch is settled when it goes down: touch 0 was swallowed at x = 50, so "behind"
// does not hear it end at 150, where the hole is.
TEST_F(InputTest, ASwallowedTouchGoesNoFurtherExceptThroughAHole) {
    const Node* behind = Place(Single("behind"));
    const auto cover = Single("cover");
    cover->swallows = true;
    cover->letsThrough = [](Vec2 location) { return location.x > 100; };
    // Added later with the same z, the cover lies in front.
    Place(cover);

    // Only asks; no listener hears of it.
    EXPECT_FALSE(input().reaches(*behind, {50, 0}));
    EXPECT_TRUE(input().reaches(*behind, {150, 0}));
    input().touchDown(0, {50, 0});
    input().touchDown(1, {150, 0});
    input().touchUp(0, {150, 0});
    EXPECT_THAT(heard, ElementsAre("cover", "cover", "behind", "cover ended"));
}

// The listener hears one cancellation in place of the move and the end.
TEST_F(InputTest, ATouchOfANodeThatHasLeftEndsAsCancelled) {
    Node* node = Place(Single("node"));
    input().touchDown(0, {});
    node->removeFromParent();
    RefCounted::collect();
    input().touchMove(0, {5, 5});
    input().touchUp(0, {5, 5});
    EXPECT_THAT(heard, ElementsAre("node", "node cancelled"));
}

// The second keyDown comes without a release between and is dropped. After releaseAll the key
// counts as up, so the late keyUp says nothing.
TEST_F(InputTest, KeysDoNotRepeatAndAreReleasedWithTheFocus) {
    const auto keys = make<KeyboardListener>();
    keys->onPressed = [this](Key) { heard.emplace_back("down"); };
    keys->onReleased = [this](Key) { heard.emplace_back("up"); };
    Place(keys);

    input().keyDown(Key{'E'});
    input().keyDown(Key{'E'});
    input().releaseAll();
    input().keyUp(Key{'E'});
    EXPECT_THAT(heard, ElementsAre("down", "up"));
}

}  // namespace
}  // namespace engine
