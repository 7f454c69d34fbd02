#pragma once

#include <json/json.h>

#include <string>
#include <string_view>

namespace server {

/// On one line.
std::string JsonText(const Json::Value& value);
/// Null when the text is no JSON.
Json::Value ParseJson(std::string_view text);

}  // namespace server
