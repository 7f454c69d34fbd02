/*
 * Keeps a map of texts in memory and mirrors it in a JSON file. Getters and setters reach the map
 * through `values()`, which loads the file whenever its path is new, and a change writes the whole
 * map back. Flags and integers are stored as texts and secrets as the digits that `seal` gives, so
 * they share one map and one set of keys.
 */
#include "engine/io/Settings.h"

#include <json/json.h>

#include <charconv>
#include <memory>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Seal.h"

namespace engine {
namespace {

std::string keyPath() {
    return files().writableDirectory() + "settings.key";
}

bool parse(const std::string& text, Json::Value& root) {
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    try {
        return reader->parse(text.data(), text.data() + text.size(), &root, nullptr);
    } catch (const Json::Exception&) {  // nested too deeply
        return false;
    }
}

std::map<std::string, std::string> readValues(const std::string& path) {
    if (!files().exists(path)) return {};
    const auto text = files().read(path);
    if (!text) return {};
    Json::Value root;
    if (!parse(*text, root) || !root.isObject()) {
        logBadFile(path, "is not a JSON object");
        return {};
    }
    std::map<std::string, std::string> values;
    for (const std::string& key : root.getMemberNames()) {
        // Numbers, booleans and null have a text form and are kept. Arrays and objects have none:
        // they are skipped, and the next save leaves them out of the file.
        if (root[key].isConvertibleTo(Json::stringValue)) values[key] = root[key].asString();
    }
    return values;
}

}  // namespace

std::string Settings::text(const std::string& key, const std::string& fallback) {
    const auto& all = values();
    const auto found = all.find(key);
    return found == all.end() ? fallback : found->second;
}

bool Settings::flag(const std::string& key, bool fallback) {
    const std::string value = text(key);
    // Any other text, such as the empty one of an absent key, gives the fallback.
    return value == "true" || (value != "false" && fallback);
}

int Settings::integer(const std::string& key, int fallback) {
    const std::string value = text(key);
    const char* const last = value.data() + value.size();
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), last, number);
    // The number must fill the whole text: "12" gives 12, while "12px" ends early and a number too
    // large for an int sets the error, so both give the fallback.
    return error == std::errc() && end == last ? number : fallback;
}

void Settings::setText(const std::string& key, const std::string& value) {
    const auto [entry, added] = values().try_emplace(key);
    // A new entry starts out empty, so without `added` a first empty value would look unchanged
    // and not be saved.
    if (!added && entry->second == value) return;
    entry->second = value;
    save();
}

void Settings::setFlag(const std::string& key, bool value) {
    setText(key, value ? "true" : "false");
}

void Settings::setInteger(const std::string& key, int value) {
    setText(key, std::to_string(value));
}

std::string Settings::secret(const std::string& key) {
    return unseal(text(key), keyPath()).value_or("");
}

void Settings::setSecret(const std::string& key, std::string_view value) {
    if (const auto sealed = seal(value, keyPath())) {
        setText(key, *sealed);
    } else {
        // Otherwise the earlier secret would stay and be read as if it were the new one.
        remove(key);
    }
}

void Settings::remove(const std::string& key) {
    if (values().erase(key) > 0) save();
}

std::map<std::string, std::string>& Settings::values() {
    // Read on first use, and again should the host move the writable directory.
    if (std::string path = files().writableDirectory() + "settings.json"; path != m_path) {
        m_values = readValues(path);
        m_path = std::move(path);
    }
    return m_values;
}

// Writes what `values()` loaded to the path it came from, so `values()` has to run first.
void Settings::save() const {
    Json::Value root(Json::objectValue);
    for (const auto& [key, value] : m_values) root[key] = value;
    Json::StreamWriterBuilder writer;
    writer["emitUTF8"] = true;
    writeFile(m_path, Json::writeString(writer, root) + "\n", FileAccess::OwnerOnly);
}

Settings& settings() {
    return immortal<Settings>();
}

}  // namespace engine
