#include "Boot/BootJson.h"

#include <memory>

namespace boot {

std::optional<Json::Value> ParseObject(const std::string& text) {
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value root;
    try {
        if (!reader->parse(text.data(), text.data() + text.size(), &root, nullptr)) return std::nullopt;
    } catch (const Json::Exception&) {  // nested too deeply
        return std::nullopt;
    }
    if (!root.isObject()) return std::nullopt;
    return root;
}

bool ReadText(const Json::Value& object, const std::string& key, std::string& text) {
    if (!object.isObject()) return false;
    const Json::Value& value = object[key];
    if (!value.isString() && !value.isNull()) return false;
    text = value.asString();
    return true;
}

}  // namespace boot
