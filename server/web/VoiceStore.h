#pragma once

#include <deque>
#include <mutex>
#include <string>

#include "server/web/WebServer.h"

namespace server {

/// Keeps the latest voice messages, in memory. A POST of a recording to "/voice" is answered with the address from
/// which it can be fetched, as plain text.
class VoiceStore {
public:
    static constexpr size_t kCapacity = 128;

    explicit VoiceStore(WebServer& web);

private:
    struct Recording {
        std::string name;
        std::string bytes;
    };

    WebResponse Store(const std::string& bytes);
    WebResponse Fetch(const std::string& name);

    const std::string m_folderUrl;
    std::mutex m_mutex;
    std::deque<Recording> m_recordings;
};

}  // namespace server
