#include "Module/Common/WebRequest.h"
#include "Module/Interface/IGameData.h"
#include "tests/Classes/support/FakeWebApi.h"
#include "tests/Classes/support/GameTest.h"

namespace {

using Spends = game::WebRequest::Spends;

constexpr char kLayout[] = R"(<layout width="1920" height="1080">
  <panel name="pnl_btn"><button name="btn_go" x="10" y="10" width="100" height="100"/></panel></layout>)";
struct Path {
    int id;
    const char* path;
};
constexpr Path kBuy{11, "/tank/picktank/buyTank"};
constexpr Path kSlow{1, "/tank/slow"};
constexpr Path kQuick{2, "/tank/quick"};

/// Counts what it hears, and sends a request again after its transport error when asked to.
class Sender : public game::WebResponder {
public:
    Sender() {
        for (const Path& path : {kBuy, kSlow, kQuick}) {
            RegisterReply(
                path.id, [this](const game::Reply&) { ++replies; },
                [this, path](long long) {
                    ++errors;
                    if (!repeat) return;
                    (void)Send(path, Spends::Yes);
                    coveredRepeats.push_back(g_core->GetCurrentSceneLayer()->IsLoading());
                });
        }
    }

    bool Send(const Path& path, Spends spends, const char* waitingText = "") {
        game::WebRequest request(path.id, path.path, this, 0, spends);
        (void)request.Account().Token();
        return waitingText ? request.Send(waitingText) : request.SendWithoutOverlay();
    }

    int replies = 0;
    int errors = 0;
    bool repeat = false;
    /// For each repeat, whether the overlay was up right after it was sent.
    std::vector<bool> coveredRepeats;
};

class WebRequests : public test::GameTest {
protected:
    void SetUp() override {
        m_writable.Write("normal/one.csb", kLayout);
        m_writable.Write("normal/two.csb", kLayout);
        GameTest::SetUp();
        m_web.emplace(*this);
        AccountInfo& account = g_gamedata->GetAccountInfo();
        account.account = 7;
        account.token = "secret";
        m_clockWaitsForWork = false;
        layer = EnterScene("one");
        ASSERT_TRUE(layer);
    }

    /// Runs until the server has heard so many requests for the path, and a little longer.
    void HearPosts(const Path& path, std::size_t count) {
        EXPECT_TRUE(RunUntil([&] { return m_web->Posts(path.path).size() >= count; })) << path.path;
        Run(100);
        EXPECT_EQ(m_web->Posts(path.path).size(), count) << path.path;
    }

    std::optional<test::FakeWebApi> m_web;
    Sender sender;
    engine::Ref<tcore::ISceneLayer> layer;
};

TEST_F(WebRequests, AnAnswerEndsOnlyTheWaitOfItsOwnRequest) {
    // A wait begun by hand, a request without an overlay, one with one, and one that fails.
    layer->Loading("by hand");
    m_web->Fail(kSlow.path);
    ASSERT_TRUE(sender.Send(kQuick, Spends::No, nullptr));
    ASSERT_TRUE(sender.Send(kQuick, Spends::No, "quick"));
    ASSERT_TRUE(sender.Send(kSlow, Spends::No, "failing"));
    ASSERT_TRUE(RunUntil([&] { return sender.replies == 2 && sender.errors == 1; }));
    EXPECT_TRUE(layer->IsLoading());
    layer->Loaded();
    EXPECT_FALSE(layer->IsLoading());

    // A request whose scene has gone: its late answer leaves the next scene's waits alone.
    m_web->Hold(kSlow.path);
    ASSERT_TRUE(sender.Send(kSlow, Spends::No, "slow"));
    HearPosts(kSlow, 2);
    const engine::Ref<tcore::ISceneLayer> next = EnterScene("two");
    ASSERT_TRUE(next);
    EXPECT_FALSE(next->IsLoading());
    m_web->Hold(kQuick.path);
    ASSERT_TRUE(sender.Send(kQuick, Spends::No, "mine"));
    m_web->Release(kSlow.path);
    ASSERT_TRUE(RunUntil([&] { return sender.replies == 3; }));
    EXPECT_TRUE(next->IsLoading());
    Run(150);
    EXPECT_TRUE(Shows("mine"));

    m_web->Release(kQuick.path);
    ASSERT_TRUE(RunUntil([&] { return sender.replies == 4; }));
    EXPECT_FALSE(next->IsLoading());
    EXPECT_FALSE(layer->IsLoading());
}

TEST_F(WebRequests, OnlyTheRepeatsOfARequestThatKeepsFailingGoWithoutTheOverlay) {
    m_web->Fail(kSlow.path, 3);
    sender.repeat = true;
    ASSERT_TRUE(sender.Send(kSlow, Spends::Yes));
    ASSERT_TRUE(RunUntil([&] { return sender.replies == 1; }));
    EXPECT_EQ(sender.coveredRepeats, (std::vector<bool>{true, true, false}));

    // The player's own request is covered, even after failures in a row that nothing repeated.
    sender.repeat = false;
    m_web->Fail(kSlow.path, 3);
    for (int failed = 1; failed <= 3; ++failed) {
        ASSERT_TRUE(sender.Send(kSlow, Spends::Yes));
        ASSERT_TRUE(RunUntil([&] { return sender.errors == 3 + failed; }));
    }
    m_web->Hold(kSlow.path);
    ASSERT_TRUE(sender.Send(kSlow, Spends::Yes));
    EXPECT_TRUE(layer->IsLoading());
    m_web->Release(kSlow.path);
    ASSERT_TRUE(RunUntil([&] { return sender.replies == 2; }));
    EXPECT_FALSE(layer->IsLoading());
}

TEST_F(WebRequests, ARequestThatSpendsGoesOnlyWhileNoneOfItsIdIsOut) {
    // One that was made and never sent is not out.
    { const game::WebRequest unsent(kBuy.id, kBuy.path, &sender, 0, Spends::Yes); }
    m_web->Hold(kBuy.path);
    ASSERT_TRUE(sender.Send(kBuy, Spends::Yes));
    EXPECT_FALSE(sender.Send(kBuy, Spends::Yes));
    EXPECT_FALSE(sender.Send(kBuy, Spends::Yes, nullptr));
    HearPosts(kBuy, 1);

    // Another responder's, and a request of the id that spends nothing, are not held up.
    Sender other;
    EXPECT_TRUE(other.Send(kBuy, Spends::Yes));
    EXPECT_TRUE(sender.Send(kBuy, Spends::No));
    HearPosts(kBuy, 3);

    // Once it is answered it may go again; a transport error lets it be repeated at once.
    m_web->Release(kBuy.path);
    ASSERT_TRUE(RunUntil([&] { return sender.replies == 2 && other.replies == 1; }));
    m_web->Fail(kBuy.path);
    sender.repeat = true;
    EXPECT_TRUE(sender.Send(kBuy, Spends::Yes));
    ASSERT_TRUE(RunUntil([&] { return sender.replies == 3; }));
    EXPECT_EQ(sender.errors, 1);
    HearPosts(kBuy, 5);
    EXPECT_FALSE(layer->IsLoading());

    // After a switch of account the new login's request goes while the earlier one's is out, and only the new
    // one's answer reaches the screen.
    m_web->Hold(kBuy.path);
    ASSERT_TRUE(sender.Send(kBuy, Spends::Yes));
    game::WebResponder::ForgetEarlierAccounts();
    EXPECT_TRUE(sender.Send(kBuy, Spends::Yes));
    EXPECT_FALSE(sender.Send(kBuy, Spends::Yes));
    HearPosts(kBuy, 7);
    m_web->Release(kBuy.path);
    ASSERT_TRUE(RunUntil([&] { return !layer->IsLoading(); }));
    EXPECT_EQ(sender.replies, 4);
}

}  // namespace
