#pragma once

#include <json/json.h>

#include <optional>
#include <string>

namespace boot {

/// Nothing unless `text` is a JSON object.
std::optional<Json::Value> ParseObject(const std::string& text);

/// Reads a member that should be a text; an absent one is the empty text. False when it has another type, or when
/// `object` is no object.
bool ReadText(const Json::Value& object, const std::string& key, std::string& text);

}  // namespace boot
