/*
 * Writes and reads JSON text with JsonCpp, giving null for text that does not parse.
 */
#include "server/JsonText.h"

#include <memory>

namespace server {

std::string JsonText(const Json::Value& value) {
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    return Json::writeString(writer, value);
}

Json::Value ParseJson(std::string_view text) {
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    try {
        Json::Value value;
        // A failed parse may leave `value` partly filled, so a fresh null is returned instead.
        return reader->parse(text.data(), text.data() + text.size(), &value, nullptr) ? value : Json::Value();
    } catch (const Json::Exception&) {
        // Nested too deeply.
        return {};
    }
}

}  // namespace server
