/*
 * Tests scenes on small layouts written for the purpose: switching, button handlers, waits that
 * block touches, dialogs, the preload screen, actions and barrages. Handlers and callbacks add
 * words to one string, and a helper takes and clears it, so each check sees just what happened
 * since the last. Whether input is blocked is found out by a real tap on the layout's button. A
 * switch builds its layer at once but enters it on a later frame, which many of the tests depend
 * on.
 */
#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "tests/Classes/support/GameTest.h"

namespace {

using tcore::ICore;
using tcore::ISceneLayer;
using testing::ElementsAre;

constexpr char kLayout[] = R"(<layout width="1920" height="1080">
  <panel name="pnl_btn"><button name="btn_go" x="10" y="10" width="100" height="100"/></panel></layout>)";
constexpr char kPicture[] = "ui/init/loading_banner.png";

struct Scenes : test::GameTest {
    void SetUp() override {
        m_writable.Write("normal/one.csb", kLayout);
        m_writable.Write("normal/two.csb", kLayout);
        m_writable.Write("normal/bare.csb", R"(<layout width="1920" height="1080"><panel name="pnl_btn"/></layout>)");
        GameTest::SetUp();
        for (const char* name : {"one", "two"}) {
            // Registered before the first scene is entered, because the button is bound while the
            // layer is being built.
            g_core->RegisterSceneEvent(name, tcore::eScene_Init, HANDLER(Scenes::BindButton));
        }
        layer = EnterScene("one");
        ASSERT_TRUE(layer);
    }

    void BindButton(ICore*, ISceneLayer* built) {
        built->RegOnButtonClick("btn_go", HANDLER(Scenes::OnGo));
        // The button already has a handler, so this one must be ignored: TakesTouches accepts "go"
        // alone.
        built->RegOnButtonClick("btn_go", HANDLER(Scenes::OnGoToo));
    }
    void OnGo(ICore*, ISceneLayer* given, engine::Widget*) {
        heard += "go";
        pressedIn = given;
    }
    void OnGoToo(ICore*, ISceneLayer*, engine::Widget*) { heard += "too"; }
    void OnAny(ICore*, ISceneLayer*) { heard += "*"; }
    void OnOwn(ICore*, ISceneLayer* subject) { heard += subject->GetSceneName(); }
    void OnTouch(ICore*, const engine::Vec2& location) { heard += std::to_string(static_cast<int>(location.x)); }
    void StartWaiting(ICore*, ISceneLayer* built) { built->Loading("early"); }

    std::function<void()> Say(const char* word) {
        // Keeps the pointer and not a copy, so the word has to outlive the callback, as a literal
        // does.
        return [this, word] { heard += word; };
    }
    std::string Heard() { return std::exchange(heard, {}); }
    // Not a mere question: it taps the button, sets pressedIn and clears what was heard.
    bool TakesTouches() {
        Tap("btn_go");
        return Heard() == "go";
    }

    // Keeps the first layer alive after a switch, so that tests can still call it.
    engine::Ref<ISceneLayer> layer;
    ISceneLayer* pressedIn = nullptr;
    std::string heard;
};

TEST_F(Scenes, ASwitchBuildsAtOnceAndEntersNextFrame) {
    g_core->RegisterSceneEvent("two", tcore::eScene_Init, HANDLER(Scenes::OnOwn));
    g_core->RegisterSceneEvent("one", tcore::eScene_Exit, HANDLER(Scenes::OnOwn));
    g_core->RegisterSceneEvent("two", tcore::eScene_Enter, HANDLER(Scenes::OnOwn));
    // Registered twice, yet "*" is heard once.
    for (int i = 0; i < 2; ++i) g_core->RegisterAllSceneEvent(tcore::eScene_Enter, HANDLER(Scenes::OnAny));
    g_core->ReplaceScene("two");
    EXPECT_EQ(Heard(), "two");
    EXPECT_EQ(g_core->GetCurrentSceneLayer(), layer);
    Frame();
    // The old scene leaves first, then the handler for all scenes runs, then that of the new
    // scene.
    EXPECT_EQ(Heard(), "one*two");

    g_core->ReplaceScene("none");
    EXPECT_THAT(m_checks.Take(), ElementsAre("load csb error : normal/none.csb"));
    // A layout that cannot be loaded leaves the current scene in place and usable.
    EXPECT_TRUE(TakesTouches());
    EXPECT_EQ(pressedIn, g_core->GetCurrentSceneLayer());

    g_core->RegisterEvent(EVENT_SCENE_TOUCH_BEGAN, HANDLER(Scenes::OnTouch));
    TapAt({500, 500});
    EXPECT_EQ(Heard(), "500");
}

TEST_F(Scenes, AButtonKeptPastItsLayerAnswersToTheHandlersOfItsOwnScene) {
    // The reference keeps the button alive when it is moved to the other layer.
    const engine::Ref<engine::Node> button = layer->GetUIRoot()->child("pnl_btn")->child("btn_go");
    // This scene has no handlers of its own, so the tap can only be answered by those of scene
    // "one".
    ISceneLayer* bare = EnterScene("bare");
    ASSERT_TRUE(bare);
    bare->GetUIRoot()->child("pnl_btn")->addChild(button);
    // The layer that built the button may be gone: the handler gets the one that holds it now.
    EXPECT_TRUE(TakesTouches());
    EXPECT_EQ(pressedIn, bare);
}

TEST_F(Scenes, AWaitBlocksAtOnceShowsLaterAndNests) {
    // Ending a wait that was never begun must not count against the two that follow.
    layer->Loaded();
    layer->Loading("first");
    layer->Loading("second");
    EXPECT_FALSE(TakesTouches());
    // The screen appears after about 100 ms: not yet at 90, but at 110, although one of the two
    // waits has ended by then. It keeps the text of the first.
    Run(90);
    EXPECT_FALSE(Shows("first"));
    layer->Loaded();
    Run(20);
    EXPECT_TRUE(Shows("first"));
    layer->Loaded();
    EXPECT_FALSE(Shows("first"));
    EXPECT_TRUE(TakesTouches());
}

TEST_F(Scenes, AnOwnWaitEndsOnlyByItsOwnNumberOrWithItsScene) {
    const int mine = layer->BeginOwnWait("mine");
    layer->Loading("by hand");
    // More endings than waits by hand, then LoadedAll and a wrong number: none of them may end the
    // own wait.
    layer->Loaded();
    layer->Loaded();
    layer->Loading("by hand");
    layer->LoadedAll();
    layer->EndOwnWait(mine + 1);
    EXPECT_FALSE(TakesTouches());
    Run(110);
    EXPECT_TRUE(Shows("mine"));
    layer->EndOwnWait(mine);
    EXPECT_FALSE(Shows("mine"));
    EXPECT_TRUE(TakesTouches());

    // The numbers of a layer that has left end nothing on the next, whose own numbers may be the same.
    const int left = layer->BeginOwnWait("left");
    const engine::Ref<ISceneLayer> next = EnterScene("two");
    // A layer that is no longer on screen gets 0, which stands for no wait.
    EXPECT_EQ(layer->BeginOwnWait("gone"), 0);
    const int nexts = next->BeginOwnWait("next");
    // The calls go to the old layer, so even the right number of the next layer's wait ends
    // nothing there.
    for (const int wait : {mine, left, nexts}) layer->EndOwnWait(wait);
    EXPECT_FALSE(TakesTouches());
    next->EndOwnWait(nexts);
    EXPECT_TRUE(TakesTouches());
}

TEST_F(Scenes, OnlyTheWaitOfTheLayerOnScreenBlocks) {
    layer->Loading("before");
    g_core->RegisterSceneEvent("one", tcore::eScene_Init, HANDLER(Scenes::StartWaiting));
    // This layer begins a wait as it is built, but is replaced by "two" before it is entered.
    // Neither its wait nor those of the layer that has left may block "two".
    g_core->ReplaceScene("one");
    ASSERT_TRUE(EnterScene("two"));
    layer->Loading("after");
    Run(200);
    EXPECT_TRUE(TakesTouches());

    // Here the wait begun during the build does count, once the layer is on screen.
    ASSERT_TRUE(EnterScene("one"));
    Run(200);
    EXPECT_TRUE(Shows("early"));
    EXPECT_FALSE(TakesTouches());
}

TEST_F(Scenes, DialogsAreModalAndMayOpenOneAnother) {
    // Opened from the "Yes" callback of the box below, so closing that box must not close the new
    // one too.
    const auto refuse = [this] { layer->AlertBox("Sorry", "No coins", Say("ok"), "OK"); };
    layer->ConfirmBox("Buy", "A tank?", refuse, Say("no"), "Yes", "No");
    EXPECT_TRUE(Shows("A tank?"));
    EXPECT_FALSE(TakesTouches());
    Tap("pnl_box/btn_yes");
    EXPECT_TRUE(Shows("No coins") && !Shows("A tank?"));

    // Opens above the box already shown. The first tap closes the upper one with "no", the second
    // reaches the lower one with "ok", and together they make "nook".
    layer->ConfirmBox("Buy", "Coins?", nullptr, Say("no"), "Yes", "No");
    Tap("pnl_box/btn_no");
    Tap("pnl_box/btn_yes");
    EXPECT_EQ(Heard(), "nook");
    EXPECT_TRUE(TakesTouches());

    refuse();
    // A dialog does not follow into the next scene, and missing callbacks are allowed.
    EnterScene("two")->ConfirmBox("Leave", "Now?", nullptr, nullptr, "Yes", "No");
    EXPECT_FALSE(Shows("No coins"));
}

TEST_F(Scenes, ThePreloadScreenComesFirstAndTheOldLayerStaysUsable) {
    // Drops the test's own reference, so the old layer has to be kept alive by others while the
    // preload screen is up.
    layer = nullptr;
    EXPECT_FALSE(g_core->AsyncLoadResouce(tcore::eLoad_Texture, ""));
    g_core->AsyncLoadResouce(tcore::eLoad_Audio, tcore::kClickSound);
    // With the sound this makes four requests, of which one is a repeat and one names no file. All
    // count, so the first step shows 25 and the end still reaches 100.
    for (const char* path : {kPicture, kPicture, "none.png"}) g_core->AsyncLoadResouce(tcore::eLoad_Texture, path);
    g_core->ReplaceScene("two");
    Frame();
    EXPECT_TRUE(Shows("25"));
    Run(50);
    EXPECT_TRUE(Shows("100"));
    EXPECT_STREQ(g_core->GetCurrentSceneLayer()->GetSceneName(), "one");
    // A wait begun on the old layer during the preload must not block the new scene.
    g_core->GetCurrentSceneLayer()->Loading("late");
    Run(70);
    EXPECT_STREQ(g_core->GetCurrentSceneLayer()->GetSceneName(), "two");
    EXPECT_TRUE(TakesTouches());
}

TEST_F(Scenes, AnEndCallbackRunsUnlessReplacedOrStopped) {
    engine::Node* node = layer->GetUIRoot();
    const auto childCount = layer->children().size();
    const auto run = [&](int tag, long long context) {
        g_core->RunActionWithEndCallback(tag, node, engine::action::delay(1), context,
                                         [this](ICore*, int, engine::Node*, long long id) { heard += char(id); });
    };
    run(1, 'a');
    // The same tag on the same node replaces the first action, whose callback is then never
    // called.
    run(1, 'b');
    run(2, 'c');
    g_core->StopActionByTag(node, 2);
    Run(1100);
    EXPECT_EQ(Heard(), "b");
    // The actions leave no helper node behind on the layer.
    EXPECT_EQ(layer->children().size(), childCount);
}

TEST_F(Scenes, ABarrageCrossesTheScreenInSixSeconds) {
    const auto message = engine::make<engine::Node>();
    // The way is the screen's 1920 plus the node's own width of 80, so 2000 in six seconds. After
    // three it has gone 1000, from 1920 to 920.
    message->setSize({80, 540});
    g_core->CreateBarrage(message);
    Run(3000);
    EXPECT_NEAR(message->position().x, 920, 1);
    EXPECT_EQ(message->position().y, 540);
    // Just past the six seconds, when the node must have been removed from its parent.
    Run(3020);
    EXPECT_EQ(message->parent(), nullptr);
}

}  // namespace
