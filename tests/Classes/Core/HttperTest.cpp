/*
 * Tests the HTTP service of the core against a small local server that echoes requests or answers
 * with a chosen status. The fixture is the receiver of every response and error, and collects
 * bodies and codes for the tests to compare. The server runs on a thread of its own, while
 * requests are made and answers awaited on the test's thread. Game time is stepped, so the growing
 * pauses between repeats can be checked without waiting for them.
 */
#include "Core/httper/Httper.h"

#include <httplib.h>

#include <atomic>

#include "engine/net/Http.h"
#include "tests/Classes/support/GameTest.h"

namespace {

using testing::ElementsAre;

struct Httper : test::CoreTest, tcore::IHttpResponse {
    Httper() {
        const auto echo = [](const httplib::Request& request, httplib::Response& response) {
            response.body = request.method + request.body;
        };
        server.Get("/echo", echo).Post("/echo", echo);
        server.Get("/flaky",
                   [this](const httplib::Request&, httplib::Response& response) { response.status = flakyStatus; });
        // One request per connection, so that an idle connection does not keep the single worker
        // busy while others wait.
        server.set_keep_alive_max_count(1);
        // One worker: the thread sanitizer cannot see how the library guards what several of them share.
        server.new_task_queue = [] { return new httplib::ThreadPool(1); };
        // Binding comes before the thread starts, so the port is known and stays fixed for the
        // tests.
        port = server.bind_to_any_port("127.0.0.1");
        serving = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~Httper() override {
        // Stopping makes the listening call return; without it the join would wait for ever.
        server.stop();
        serving.join();
    }

    tcore::IHttpRequest* Request(const char* path, tcore::eHttpDataType kind = tcore::eHttpData_WebApi) {
        // The id 7 and the context 9 must come back unchanged, which OnResponse checks.
        return g_core->GetHttpRequest(kind, 7, tools::Format("http://127.0.0.1:%d%s", port, path).c_str(), this, 9);
    }
    void OnResponse(int id, const void* data, int length, const tcore::IContext& context) override {
        EXPECT_EQ(id, 7);
        EXPECT_EQ(context.Value(), 9);
        // Takes the given length and does not stop at a zero byte, so the closing zero shows up in
        // the tests.
        bodies.emplace_back(static_cast<const char*>(data), length);
    }
    void OnError(int, int code, const tcore::IContext&) override {
        errors.push_back(code);
        // Asks again from inside the error callback, so the service has to accept a new request
        // while it is delivering an answer.
        if (repeats) Request("/flaky")->DoRequest();
    }
    bool AllAnswered() {
        return RunUntil([this] { return !IsRequesting(); });
    }

    httplib::Server server;
    std::thread serving;
    int port = 0;
    bool repeats = false;
    // Written by the test and read on the server's thread, hence atomic.
    std::atomic<int> flakyStatus = 404;
    std::vector<std::string> bodies;
    std::vector<int> errors;
};

TEST_F(Httper, PostsAnEncodedFormAndEndsTheBodyWithAZero) {
    const std::string filler(5000, 'x');
    tcore::IHttpRequest* request = Request("/echo");
    request->PostParam("a b", "1&c=\xc3\xa9-_.~");
    request->PostParam("long", filler.c_str());
    request->DoRequest();
    EXPECT_TRUE(IsRequesting());
    ASSERT_TRUE(AllAnswered());
    // A space becomes "+", while "&" and "=" inside a value are encoded so that they do not split
    // the form. The two bytes of the accented letter are encoded one by one, and "-_.~" stay as
    // they are.
    EXPECT_THAT(bodies, ElementsAre("POSTa+b=1%26c%3D%C3%A9-_.~&long=" + filler + '\0'));
}

TEST_F(Httper, MoreRequestsThanTheRingsHoldAreAllAnswered) {
    constexpr int kCount = 80;
    // Alternates between the kinds 0 and 1, so both share the load.
    for (int i = 0; i < kCount; ++i) Request("/echo", static_cast<tcore::eHttpDataType>(i % 2))->DoRequest();
    // Lets the engine complete what it has been given before the core looks at its ring.
    while (engine::PendingWork::count() > kCount) {
        engine::runPostedTasks();
        std::this_thread::yield();
    }
    ASSERT_TRUE(AllAnswered());
    EXPECT_EQ(bodies, std::vector(kCount, std::string("GET") + '\0'));
}

TEST_F(Httper, FailuresAreErrorsAndRepeatAfterAPauseThatGrows) {
    // An empty address never gets an HTTP status and is reported as -1.
    g_core->GetHttpRequest(tcore::eHttpData_Picture, 1, "", this)->DoRequest();
    ASSERT_TRUE(AllAnswered());
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(-1));

    // Three repeats a tenth of a second apart, then pauses of 0.2, 0.4, 0.8, 1.6, 3.2 and at most 5 s.
    repeats = true;
    Request("/flaky")->DoRequest();
    // Tries at 0, 0.1, 0.2 and 0.3 s make four.
    Run(350);
    EXPECT_EQ(errors.size(), 4U);
    // Up to 0.99 s, which adds the tries at 0.5 and 0.9 s.
    Run(640);
    EXPECT_EQ(errors.size(), 6U);
    // Up to 19.99 s, which adds those at about 1.7, 3.3, 6.5, 11.5 and 16.5 s. The next would come
    // near 21.5 s.
    Run(19'000);
    EXPECT_EQ(errors, std::vector(11, 404));

    // An answer from the address ends its run of failures, and the next failures are repeated quickly again.
    flakyStatus = 200;
    ASSERT_TRUE(AllAnswered());
    flakyStatus = 500;
    errors.clear();
    Request("/flaky")->DoRequest();
    Run(350);
    // Had the long pause been kept, there would be one error here instead of four.
    EXPECT_EQ(errors, std::vector(4, 500));
    EXPECT_TRUE(IsRequesting());
}

TEST_F(Httper, AFailureWithCodeZeroIsStillAnError) {
    const auto request = std::make_unique<tcore::HttpRequest>(tcore::eHttpData_WebApi, 1, "", this, 0);
    // Code 0 must not pass for success: it turns into -1, and the partial body is dropped.
    request->SetOutcome({.code = 0, .body = "half"});
    EXPECT_EQ(request->errorCode, -1);
    EXPECT_EQ(request->response.Size(), 0);
}

TEST_F(Httper, ATransferThatOutlivesTheServiceEndsUnanswered) {
    Request("/none")->DoRequest();
    // The first request is still under way and gets neither a body nor an error. The request after
    // the shutdown is served as usual, so the service can be used again.
    tcore::GetHttperInstance()->Shutdown();
    Request("/echo")->DoRequest();
    ASSERT_TRUE(AllAnswered());
    EXPECT_THAT(errors, ElementsAre());
    EXPECT_THAT(bodies, ElementsAre(std::string("GET") + '\0'));
}

TEST_F(Httper, ATerminatedServiceDropsRequests) {
    // Unlike a shutdown this is final: a later request fails a check and is not left pending.
    tcore::Httper::GetInstance()->Terminate();
    Request("/echo")->DoRequest();
    EXPECT_FALSE(IsRequesting());
    EXPECT_THAT(m_checks.Take(), ElementsAre("wtf"));
}

}  // namespace
