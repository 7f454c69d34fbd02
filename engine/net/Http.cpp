#include "engine/net/Http.h"

#include <curl/curl.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/Immortal.h"
#include "engine/base/MainThread.h"
#include "engine/net/Url.h"

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr const char* kLoopbackHosts = "localhost,127.0.0.1,::1";
constexpr long kMaxRedirects = 5;
/// Further transfers to the same server wait for a free connection, and their time-outs wait with them.
constexpr long kMaxConnectionsPerHost = 6;
constexpr int kIdleWaitMs = 60'000;

/// One request, from `send` until its completion has run.
class Transfer {
public:
    Transfer(HttpRequest request, HttpClient::Completion done)
        : m_request(std::move(request)), m_done(std::move(done)) {}

    /// The handle to run, or null when there is no memory for one. An address that is not plainly http or https is
    /// not guessed at: from a server's text, a bare word would otherwise become a name looked up in the network.
    CURL* open() {
        if (!isWebUrl(m_request.url)) return nullptr;
        m_handle.reset(curl_easy_init());
        if (!m_handle) return nullptr;
        const long timeout = static_cast<long>(m_request.timeout.count());
        set(CURLOPT_URL, m_request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_CONNECTTIMEOUT, timeout);
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, timeout);
        set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_request.mostBodyBytes));
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        // A proxy cannot reach a server on this machine.
        if (!std::getenv("no_proxy") && !std::getenv("NO_PROXY")) set(CURLOPT_NOPROXY, kLoopbackHosts);
        if (!m_request.body.empty()) attachBody();
        return m_handle.get();
    }

    void close(CURLcode result) {
        long status = 0;
        if (result == CURLE_OK) curl_easy_getinfo(m_handle.get(), CURLINFO_RESPONSE_CODE, &status);
        if (status > 0) {
            m_response.code = static_cast<int>(status);
        } else {
            m_response = {};
        }
        m_handle.reset();
    }

    void complete() const {
        if (m_done) m_done(m_response);
    }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(m_handle.get(), option, value);
    }

    void attachBody() {
        m_headers.reset(curl_slist_append(nullptr, ("Content-Type: " + m_request.contentType).c_str()));
        set(CURLOPT_HTTPHEADER, m_headers.get());
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body.size()));
        set(CURLOPT_POSTFIELDS, m_request.body.data());
    }

    /// A body that says nothing of its length is stopped where it grows too long: a short count aborts the transfer.
    static size_t receive(char* bytes, size_t, size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        std::string& body = transfer.m_response.body;
        if (count > transfer.m_request.mostBodyBytes - body.size()) return 0;
        body.append(bytes, count);
        return count;
    }

    PendingWork m_pending;
    HttpRequest m_request;
    HttpClient::Completion m_done;
    HttpResponse m_response;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_handle{nullptr, curl_easy_cleanup};
};

using TransferPtr = std::shared_ptr<Transfer>;

/// The main thread gets the only pointer, so whatever the completion holds is also released there.
void finish(TransferPtr transfer, CURLcode result) {
    transfer->close(result);
    postToMainThread([transfer = std::move(transfer)] { transfer->complete(); });
}

}  // namespace

class HttpClient::Worker {
public:
    Worker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_multi = curl_multi_init();
        curl_multi_setopt(m_multi, CURLMOPT_MAX_HOST_CONNECTIONS, kMaxConnectionsPerHost);
        m_thread = std::thread([this] { run(); });
    }

    ~Worker() {
        stop();
        for (const auto& entry : m_running) curl_multi_remove_handle(m_multi, entry.first);
        m_running.clear();
        curl_multi_cleanup(m_multi);
    }

    void add(TransferPtr transfer) {
        const std::lock_guard lock(m_mutex);
        if (m_stopped) return;
        m_waiting.push_back(std::move(transfer));
        curl_multi_wakeup(m_multi);
    }

    void stop() {
        {
            const std::lock_guard lock(m_mutex);
            if (std::exchange(m_stopped, true)) return;
            curl_multi_wakeup(m_multi);
        }
        m_thread.join();
    }

private:
    void run() {
        while (startWaiting()) {
            int active = 0;
            curl_multi_perform(m_multi, &active);
            finishEnded();
            curl_multi_poll(m_multi, nullptr, 0, kIdleWaitMs, nullptr);
        }
    }

    /// False once the worker is to stop.
    bool startWaiting() {
        const std::lock_guard lock(m_mutex);
        if (m_stopped) return false;
        for (TransferPtr& transfer : m_waiting) {
            CURL* handle = transfer->open();
            if (handle && curl_multi_add_handle(m_multi, handle) == CURLM_OK) {
                m_running.emplace(handle, std::move(transfer));
            } else {
                finish(std::move(transfer), CURLE_FAILED_INIT);
            }
        }
        m_waiting.clear();
        return true;
    }

    void finishEnded() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(m_multi, &left)) {
            CURL* handle = message->easy_handle;
            const CURLcode result = message->data.result;
            curl_multi_remove_handle(m_multi, handle);
            finish(std::move(m_running.extract(handle).mapped()), result);
        }
    }

    CURLM* m_multi = nullptr;
    std::map<CURL*, TransferPtr> m_running;
    std::mutex m_mutex;
    std::vector<TransferPtr> m_waiting;
    bool m_stopped = false;
    std::thread m_thread;
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, Completion done) {
    const std::lock_guard lock(m_mutex);
    if (m_stopped) return;
    if (!m_worker) m_worker = std::make_unique<Worker>();
    m_worker->add(std::make_shared<Transfer>(std::move(request), std::move(done)));
}

void HttpClient::stop() {
    const std::lock_guard lock(m_mutex);
    m_stopped = true;
    if (m_worker) m_worker->stop();
}

void HttpClient::reset() {
    const std::lock_guard lock(m_mutex);
    m_worker.reset();
}

HttpClient& http() {
    static HttpClient& client = []() -> HttpClient& {
        HttpClient& made = immortal<HttpClient>();
        // Registered after the TLS library's own clean-up, so the thread ends before that runs.
        std::atexit([] { immortal<HttpClient>().stop(); });
        return made;
    }();
    return client;
}

}  // namespace engine
