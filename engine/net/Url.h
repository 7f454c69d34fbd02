#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Whether `url` is an http or https address without spaces or control characters.
bool isWebUrl(std::string_view url);

/// `path` with every byte that has a meaning in an address, but for "/", in its "%" form.
std::string escapeUrlPath(std::string_view path);

/// Shows a web address in the user's browser. Anything else is refused.
bool openUrl(const std::string& url);

/// Has `opener` show the addresses instead of the desktop's browser; an empty one puts the browser back.
using UrlOpener = std::function<bool(const std::string& url)>;
void setUrlOpener(UrlOpener opener);

}  // namespace engine
