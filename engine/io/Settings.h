#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Small values that outlive the process, kept in "settings.json" in the writable directory. Every change is
/// written at once. All values are texts underneath ("true", "12"), so any can be read as text. Main thread only.
class Settings {
public:
    /// `fallback` is the answer when the key is absent or its value is not of that kind.
    std::string text(const std::string& key, const std::string& fallback = {});
    bool flag(const std::string& key, bool fallback = false);
    int integer(const std::string& key, int fallback = 0);

    void setText(const std::string& key, const std::string& value);
    void setFlag(const std::string& key, bool value);
    void setInteger(const std::string& key, int value);

    /// A text that is sealed with a key that only the user can read. Empty when absent or when it does not open.
    std::string secret(const std::string& key);
    void setSecret(const std::string& key, std::string_view value);

    /// Removes a value or a secret.
    void remove(const std::string& key);

private:
    std::map<std::string, std::string>& values();
    void save() const;

    std::string m_path;
    std::map<std::string, std::string> m_values;
};

Settings& settings();

}  // namespace engine
