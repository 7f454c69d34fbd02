/*
 * Tells web addresses from other texts, escapes paths, and shows an address through the host's
 * opener or, when none is set, through xdg-open.
 */
#include "engine/net/Url.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

struct Opener {
    UrlOpener open;
};

bool openInBrowser(std::string url) {
    std::string program = "xdg-open";
    // The address is one argument and no shell reads it, so a character such as "&" has no effect.
    // The array wants writable characters, hence the copies.
    char* const arguments[] = {program.data(), url.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        log(LogLevel::Error, "url", "xdg-open cannot be started");
        return false;
    }
    // It may run for as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    // Says only that the program started; its exit status is dropped.
    return true;
}

// "%" is not plain, so a path that is already escaped is escaped twice: "%20" becomes "%2520".
bool isPlainInPath(char c) {
    const bool alphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    return alphanumeric || std::string_view("/-_.~").find(c) != std::string_view::npos;
}

}  // namespace

bool isWebUrl(std::string_view url) {
    // The scheme must be in lower case. Bytes are compared unsigned, or those from 0x80 up could
    // count as negative and be refused.
    return (url.starts_with("http://") || url.starts_with("https://")) &&
           std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

std::string escapeUrlPath(std::string_view path) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : path) {
        // Unsigned, so that 0xE9 gives the digits 14 and 9, "%E9", and no negative index.
        const auto byte = static_cast<unsigned char>(c);
        if (isPlainInPath(c)) {
            escaped += c;
        } else {
            escaped += {'%', kDigits[byte / 16], kDigits[byte % 16]};
        }
    }
    return escaped;
}

bool openUrl(const std::string& url) {
    if (!isWebUrl(url)) {
        log(LogLevel::Error, "url", "only http and https addresses are opened");
        return false;
    }
    const UrlOpener& open = immortal<Opener>().open;
    return open ? open(url) : openInBrowser(url);
}

void setUrlOpener(UrlOpener opener) {
    immortal<Opener>().open = std::move(opener);
}

}  // namespace engine
