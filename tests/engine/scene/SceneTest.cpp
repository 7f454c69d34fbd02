/*
 * Runs a real director frame by frame against a hand-driven clock to test scene changes,
 * transforms, actions, child order and updates. The fixture is itself the application: Pass()
 * moves the clock by 10 ms and then runs a frame, so times in the tests become whole numbers of
 * frames. Nodes that trace or count write down what the engine calls on them, and the tests
 * compare that record. A new scene takes over at the next frame, which is why both the fixture's
 * constructor and its destructor run one.
 */
#include <gmock/gmock.h>

#include "engine/scene/Action.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "tests/support/SteppedClock.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

// Records its entering, readiness and leaving in a trace that it holds by reference, so the trace
// must outlive its time in the scene.
class Traced : public Node {
public:
    Traced(std::string name, Trace& trace) : m_trace(trace) { setName(std::move(name)); }

private:
    void onEnter() override { m_trace.push_back("enter " + name()); }
    void onTransitionFinished() override { m_trace.push_back("ready " + name()); }
    void onExit() override { m_trace.push_back("exit " + name()); }

    Trace& m_trace;
};

/// Counts its updates, and may start another node's on its first.
class Counted : public Node {
public:
    // Asks for updates from the start; a test that wants it idle must switch them off.
    explicit Counted(Node* starts = nullptr) : m_starts(starts) { setUpdating(true); }
    int updates = 0;

private:
    void update(float /*seconds*/) override {
        if (++updates == 1 && m_starts) m_starts->setUpdating(true);
    }

    // Holds the other node alive until this one goes.
    Ref<Node> m_starts;
};

class SceneTest : public testing::Test, protected Application {
protected:
    SceneTest() {
        director().replaceScene(scene);
        scene->addChild(node);
        frame();
    }
    // The scene leaves while what it writes to is still here; the director outlives every test.
    ~SceneTest() override {
        director().replaceScene(make<Layer>());
        frame();
    }
    bool onLaunch() override { return true; }

    // Rounds up to whole frames: 15 would run two of them, 20 ms in all, and 0 runs none.
    void Pass(int ms) {
        for (; ms > 0; ms -= 10) {
            clock.Advance(std::chrono::milliseconds(10));
            frame();
        }
    }

    test::SteppedClock clock;
    Ref<Node> scene = make<Layer>();
    Ref<Node> node = make<Node>();
    Trace trace;
};

TEST_F(SceneTest, TheLaterOfTwoReplacementsWinsAtTheNextFrame) {
    scene->addChild(make<Traced>("old", trace));
    const auto later = make<Traced>("later", trace);
    later->addChild(make<Traced>("child", trace));
    // Adding "old" to the running scene has already left its entry in the trace.
    trace.clear();

    director().replaceScene(make<Traced>("earlier", trace));
    director().replaceScene(later);
    EXPECT_THAT(trace, testing::IsEmpty());
    frame();
    // Parents come before their children, and the whole tree has entered before the first node is
    // ready. "earlier" never enters at all.
    EXPECT_THAT(trace, ElementsAre("exit old", "enter later", "enter child", "ready later", "ready child"));
}

TEST_F(SceneTest, PositionPlacesTheAnchorAndRotationIsClockwise) {
    node->setSize({100, 40});
    node->setAnchor(kCentre);
    node->setPosition({500, 300});
    node->setScale(2);
    node->setRotation(90);

    // The point lies 50 right of the centre, 100 after scaling; a clockwise quarter turn makes
    // that 100 down, from (500, 300) to (500, 200).
    EXPECT_NEAR(node->toWorld({100, 20}).distanceTo({500, 200}), 0, 1e-3);
    // Turned and doubled, the node covers x 460 to 540 and y 200 to 400. The scene clipped at 520
    // then hides the same point.
    EXPECT_TRUE(node->containsWorldPoint({535, 395}));
    EXPECT_FALSE(node->containsWorldPoint({545, 300}));
    scene->setSize({520, 1000});
    scene->setClipsChildren(true);
    EXPECT_FALSE(node->containsWorldPoint({535, 395}));
}

TEST_F(SceneTest, TimeLeftOverCarriesThroughSequencesSpawnsAndRepeats) {
    int rounds = 0;
    // A round of 25 ms does not fit 10 ms frames. If the rest were dropped, it would take 30 ms
    // and the four rounds 120 instead of 100.
    node->runAction(action::sequence({
        action::repeat(action::sequence({action::moveBy(0.025f, {10, 0}), action::call([&] { ++rounds; })}), 4),
        action::spawn({action::fadeOut(0.1f), action::bezierBy(0.2f, {0, 80}, {60, 80}, {60, 0})}),
    }));
    Pass(200);
    EXPECT_EQ(rounds, 4);
    EXPECT_EQ(node->opacity(), 0);
    // The rounds end at x 40 after 100 ms. Half of the curve adds 0.375 * 60 + 0.125 * 60 = 30 to
    // x and 0.375 * 160 = 60 to y.
    EXPECT_NEAR(node->position().distanceTo({70, 60}), 0, 0.1);
    Pass(100);
    EXPECT_NEAR(node->position().distanceTo({100, 0}), 0, 0.01);
    EXPECT_FALSE(node->hasActions());
}

TEST_F(SceneTest, TurnsTheShortWayEasesAndBlinksBackToWhatItWas) {
    node->setRotation(350);
    node->runAction(action::rotateTo(0.2f, 10));
    node->runAction(action::scaleTo(0.2f, 3));
    node->runAction(action::moveTo(0.2f, {64, 0}, ease::exponentialIn));
    const auto blinking = make<Node>();
    scene->addChild(blinking);
    blinking->runAction(action::blink(0.2f, 2));
    std::string shown;
    // Inside the loop this name hides the application's frame(), which Pass() still reaches.
    for (int frame = 1; frame <= 20; ++frame) {
        Pass(10);
        shown += blinking->isVisible() ? '+' : '-';
        if (frame != 10) continue;
        // The short way from 350 to 10 is 20 forward, and the angle is not wrapped: 360 halfway,
        // 370 at the end. The eased move has covered 64 / 32 = 2 by then.
        EXPECT_NEAR(node->rotation(), 360, 0.01);
        EXPECT_NEAR(node->scale().x, 2, 0.01);
        EXPECT_NEAR(node->position().x, 2, 0.01);
    }
    EXPECT_NEAR(node->rotation(), 370, 0.01);
    EXPECT_NEAR(node->position().x, 64, 0.01);
    // Hidden and shown twice, and shown again at the end as it was before.
    EXPECT_THAT(shown, testing::MatchesRegex("-+\\++-+\\++"));
}

TEST_F(SceneTest, ChildrenStayInOrderOfZAndArrivalThroughRemovalsMovesAndNewZ) {
    const auto names = [this] {
        std::string listed;
        for (const auto& child : node->children()) listed += child->name();
        return listed;
    };
    // These references keep the nodes alive while they have no parent.
    std::vector<Ref<Node>> kids;
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) {
        kids.push_back(make<Node>());
        kids.back()->setName(name);
        node->addChild(kids.back(), name[0] % 2);  // a c e at 1, b d f at 0
    }
    EXPECT_EQ(names(), "bdface");
    kids[2]->removeFromParent();
    kids[3]->removeFromParent();
    kids[3]->removeFromParent();  // without a parent: nothing
    EXPECT_EQ(names(), "bfae");
    node->addChild(kids[3], 1);
    kids[1]->setLocalZ(1);
    kids[0]->setLocalZ(1);  // the same z: it keeps its place
    EXPECT_EQ(names(), "faedb");
    // Adding a node that has a parent moves it, so "e" leaves this list without a separate
    // removal.
    scene->addChild(kids[4]);
    kids[5]->setLocalZ(-1);
    EXPECT_EQ(names(), "fadb");
    for (const auto& kid : kids) kid->removeFromParent();
    EXPECT_EQ(names(), "");
}

TEST_F(SceneTest, ActionsWaitOutsideTheSceneSurviveAMoveAndStopOnRemoval) {
    const auto waiting = make<Node>();
    waiting->runAction(action::moveTo(1, {100, 0}));
    Pass(300);
    EXPECT_EQ(waiting->position().x, 0);

    scene->addChild(waiting);
    Pass(200);
    // Moved straight from one running parent to another, the action goes on: 400 ms of its second
    // give 40 of 100.
    node->addChild(waiting);
    Pass(200);
    EXPECT_NEAR(waiting->position().x, 40, 0.01);

    // Removing the parent stops the actions of the nodes below it too.
    node->removeFromParent();
    EXPECT_FALSE(waiting->hasActions());
}

TEST_F(SceneTest, ACallbackMayRemoveItsOwnNodeWhichEndsWithTheFrame) {
    const int before = Node::liveCount();
    // A bare pointer, because a reference held here would keep the node alive and spoil the count
    // at the end. The node outlasts its removal until the frame is over, so the callback can still
    // read its name.
    Node* doomed = make<Traced>("doomed", trace);
    scene->addChild(doomed);
    doomed->runAction(action::sequence({
        action::call([&] {
            scene->removeAllChildren();
            trace.push_back("still " + doomed->name());
        }),
        action::call([&] { trace.emplace_back("after the stop"); }),
    }));
    trace.clear();
    Pass(10);
    EXPECT_THAT(trace, ElementsAre("exit doomed", "still doomed"));
    EXPECT_EQ(Node::liveCount(), before);
}

TEST_F(SceneTest, ARunningNodeTicksOnceAFrameThroughLeavingComingBackAndOthersEnding) {
    const auto later = make<Counted>();
    later->setUpdating(false);
    const auto counted = make<Counted>(later);
    scene->addChild(later);
    scene->addChild(counted);
    Pass(10);
    EXPECT_EQ(counted->updates, 1);
    EXPECT_EQ(later->updates, 0) << "started during the frame, it waits for the next";

    // Leaving and returning between two frames must neither lose the next update nor double it.
    counted->removeFromParent();
    scene->addChild(counted);
    Pass(10);
    EXPECT_EQ(counted->updates, 2);
    counted->removeFromParent();
    Pass(10);
    scene->addChild(counted);
    Pass(10);
    EXPECT_EQ(counted->updates, 3);

    {
        const auto ending = make<Counted>();
        scene->addChild(ending);
        Pass(10);
        ending->removeFromParent();
    }
    counted->setUpdating(false);
    Pass(10);
    counted->setUpdating(true);
    Pass(10);
    EXPECT_EQ(counted->updates, 5);
    // Started in the first of seven frames, it ticks in the other six, whatever the nodes beside
    // it do.
    EXPECT_EQ(later->updates, 6);
}

TEST_F(SceneTest, ANodeThatStoppedBetweenFramesAndIsStartedAgainDuringTheStepWaitsToo) {
    struct Case {
        const char* way;
        std::function<void(Node&scene, Node&later)> stop, startAgain;
    };
    const Case cases[] = {
        {"updates", [](Node&, Node& later) { later.setUpdating(false); },
         [](Node&, Node& later) { later.setUpdating(true); }},
        {"scene", [](Node&, Node& later) { later.removeFromParent(); },
         [](Node& scene, Node& later) { scene.addChild(&later); }},
    };
    for (const Case& c : cases) {
        const auto later = make<Counted>();
        scene->addChild(later);
        Pass(10);
        c.stop(*scene, *later);
        // The action runs within the frame's step, so the node starts again while that step is
        // under way and must wait for the next one.
        node->runAction(action::call([&] { c.startAgain(*scene, *later); }));
        Pass(10);
        EXPECT_EQ(later->updates, 1) << c.way;
        Pass(10);
        EXPECT_EQ(later->updates, 2) << c.way;
        later->removeFromParent();
    }
}

TEST_F(SceneTest, TimeInTheBackgroundIsNotMadeUpFor) {
    node->runAction(action::rotateBy(1, 100), 7);
    Pass(100);
    director().stopAnimation();
    Pass(500);
    director().startAnimation();
    Pass(100);
    node->stopActions(7);
    Pass(100);
    // The two running stretches of 100 ms give 10 degrees each. The 500 ms while stopped and the
    // last 100 after stopActions() add nothing.
    EXPECT_NEAR(node->rotation(), 20, 0.01);
}

}  // namespace
}  // namespace engine
