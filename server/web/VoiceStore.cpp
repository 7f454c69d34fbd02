/*
 * Takes recordings by POST and hands them back by GET from a bounded queue in memory. Both
 * handlers run on the web server's threads and share `m_recordings` under `m_mutex`.
 */
#include "server/web/VoiceStore.h"

#include <algorithm>

#include "server/Digest.h"

namespace server {

VoiceStore::VoiceStore(WebServer& web) : m_folderUrl(web.Origin() + "/voice/") {
    web.Post("/voice", [this](const WebRequest& request) { return Store(request.body); });
    web.Get("/voice/([^/]+)", [this](const WebRequest& request) { return Fetch(request.capture); });
}

WebResponse VoiceStore::Store(const std::string& bytes) {
    if (bytes.empty()) return WebResponse::BadRequest("empty recording");
    // Named by its content, so that an address from an earlier run never plays somebody else's words.
    const std::string name = Md5(bytes) + ".amr";
    const std::lock_guard lock(m_mutex);
    // Each call adds one recording under the lock, so the size cannot jump past the capacity. The
    // 129th pushes out the oldest, whose address then answers 404 unless the same bytes were
    // stored again later.
    if (m_recordings.size() == kCapacity) m_recordings.pop_front();
    m_recordings.push_back({name, bytes});
    return {.body = m_folderUrl + name};
}

WebResponse VoiceStore::Fetch(const std::string& name) {
    const std::lock_guard lock(m_mutex);
    const auto found = std::ranges::find(m_recordings, name, &Recording::name);
    if (found == m_recordings.end()) return WebResponse::NotFound();
    return {.body = found->bytes, .contentType = "audio/amr"};
}

}  // namespace server
