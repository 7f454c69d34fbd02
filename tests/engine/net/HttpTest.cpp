/*
 * Tests the HTTP client against a small server that runs on its own thread in this process, and
 * the check on addresses to be opened. Fetch sends a request and waits until pending work is done,
 * so most cases read the response like a return value. Callbacks come on the main thread and can
 * fill local variables without a lock. The path "/held" stays unanswered until its promise is let
 * go, which lets a case decide when a transfer ends.
 */
#include "engine/net/Http.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

#include "engine/net/Url.h"
#include "tests/support/PendingWork.h"

namespace {

using engine::HttpResponse;
using testing::ElementsAre;

class HttpClient : public testing::Test {
protected:
    HttpClient() {
        using Request = const httplib::Request&;
        using Response = httplib::Response&;
        m_server.Get("/status/(.*)", [](Request in, Response out) { out.status = std::stoi(in.matches[1]); });
        m_server.Get("/moved", [](Request in, Response out) { out.set_redirect(in.get_param_value("to")); });
        // Destroying the promise also ends the wait, and wait_for does not throw for it as get
        // would. The limit keeps a forgotten release from blocking forever.
        m_server.Get("/held", [this](Request, Response) { m_released.wait_for(std::chrono::seconds(20)); });
        m_server.Get("/long", [](Request in, Response out) {
            const std::size_t length = std::stoul(in.get_param_value("bytes"));
            // Sent with its length in the header; in chunks, the client learns the size only by
            // counting.
            if (in.has_param("told")) return out.set_content(std::string(length, 'x'), "text/plain");
            out.set_chunked_content_provider("text/plain", [length](std::size_t, httplib::DataSink& sink) {
                // Sends whole thousands, so `length` has to be a multiple of 1000.
                for (std::size_t sent = 0; sent < length; sent += 1000) sink.write(std::string(1000, 'x').data(), 1000);
                sink.done();
                return true;
            });
        });
        m_server.Post("/echo",
                      [](Request in, Response out) { out.body = in.get_header_value("Content-Type") + in.body; });
        // One request for each connection, so that no idle one keeps a worker of the server busy.
        m_server.set_keep_alive_max_count(1);
        // Any free port, so that runs side by side do not collide. It is bound before the thread
        // starts, as the address is needed here.
        m_url = "http://127.0.0.1:" + std::to_string(m_server.bind_to_any_port("127.0.0.1"));
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::yield();
    }

    ~HttpClient() override {
        // Must come before the stop, or the join would wait for a handler still held.
        m_release.reset();
        m_server.stop();
        m_thread.join();
    }

    static HttpResponse Fetch(engine::HttpRequest request) {
        HttpResponse result{.code = 0};
        // `result` may be taken by reference because this function waits for the callback before
        // it returns.
        engine::http().send(std::move(request), [&result](const HttpResponse& response) {
            EXPECT_TRUE(engine::isMainThread());
            result = response;
        });
        EXPECT_TRUE(test::FinishPendingWork());
        return result;
    }

    /// "/held" is answered once this has gone.
    std::optional<std::promise<void>> m_release{std::in_place};
    // Made from m_release, which must be declared first.
    std::shared_future<void> m_released = m_release->get_future();
    httplib::Server m_server;
    std::string m_url;
    std::thread m_thread;
};

TEST_F(HttpClient, PostsAndReceivesAnyBytes) {
    // Zero bytes, so a body treated as a C string would arrive empty.
    const std::string bytes(300'000, '\0');
    EXPECT_EQ(Fetch({.url = m_url + "/echo", .body = bytes, .contentType = "a/b"}).body, "a/b" + bytes);
    EXPECT_EQ(Fetch({.url = m_url + "/echo", .body = "a=1"}).body, "application/x-www-form-urlencodeda=1");
}

TEST_F(HttpClient, ReportsTheStatusOrThatThereWasNoAnswer) {
    // A redirect is followed and its last status counts, but it may not lead to a file. An address
    // without a scheme is not completed.
    const std::pair<std::string, int> cases[] = {
        {m_url + "/status/204", 204},
        {m_url + "/status/404", 404},
        {m_url + "/moved?to=/status/200", 200},
        {m_url + "/moved?to=file:///etc/passwd", HttpResponse::kNoAnswer},
        {"file:///etc/passwd", HttpResponse::kNoAnswer},
        {m_url.substr(m_url.find("127.")) + "/status/200", HttpResponse::kNoAnswer},
        {"http://127.0.0.1:1/", HttpResponse::kNoAnswer},
        {"", HttpResponse::kNoAnswer},
    };
    for (const auto& [url, code] : cases) {
        const HttpResponse response = Fetch({.url = url});
        EXPECT_EQ(response.code, code) << url;
        EXPECT_EQ(response.succeeded(), code == 200 || code == 204) << url;
    }
}

// The limit itself is still allowed: 100000 bytes pass and 101000 do not, and then no part of the
// body is handed over.
TEST_F(HttpClient, ABodyBeyondTheLimitIsNoAnswer) {
    constexpr std::size_t kLimit = 100'000;
    for (const char* told : {"&told", ""}) {
        SCOPED_TRACE(*told ? "with its length" : "in chunks");
        const std::string url = m_url + "/long?bytes=";
        const HttpResponse whole = Fetch({.url = url + "100000" + told, .mostBodyBytes = kLimit});
        EXPECT_EQ(whole.code, 200);
        EXPECT_EQ(whole.body.size(), kLimit);
        const HttpResponse tooLong = Fetch({.url = url + "101000" + told, .mostBodyBytes = kLimit});
        EXPECT_EQ(tooLong.code, HttpResponse::kNoAnswer);
        EXPECT_THAT(tooLong.body, testing::IsEmpty());
    }
}

TEST_F(HttpClient, GivesUpOnASilentServer) {
    // The server holds its answer for up to 20 seconds, well beyond the client's one.
    EXPECT_EQ(Fetch({.url = m_url + "/held", .timeout = std::chrono::seconds(1)}).code, HttpResponse::kNoAnswer);
}

// The first request is let go only by the second one's callback. Were transfers to wait for each
// other, the held one would run out its 20 seconds and 200 would come before 201.
TEST_F(HttpClient, ASlowTransferDelaysNoOther) {
    std::vector<int> codes;
    engine::http().get(m_url + "/held", [&](const HttpResponse& response) { codes.push_back(response.code); });
    engine::http().get(m_url + "/status/201", [&](const HttpResponse& response) {
        codes.push_back(response.code);
        m_release.reset();
    });
    ASSERT_TRUE(test::FinishPendingWork());
    EXPECT_THAT(codes, ElementsAre(201, 200));
}

TEST(OpenUrl, OpensOnlyWebAddresses) {
    std::vector<std::string> opened;
    engine::setUrlOpener([&](const std::string& url) { return opened.emplace_back(url), true; });
    // Only the last is a web address without blanks or line ends. Its shell characters are allowed
    // in it and must reach the opener unchanged.
    for (const char* url : {"file:///etc/passwd", "--help", "", "http://a b", "http://a\n", "https://a/?b=$(c)"}) {
        engine::openUrl(url);
    }
    // The opener refers to `opened`, so it goes before that does.
    engine::setUrlOpener({});
    EXPECT_THAT(opened, ElementsAre("https://a/?b=$(c)"));
}

}  // namespace
