#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// `secret`, encrypted and authenticated, as printable text. The key is the file at `keyPath`, which is made on
/// first use so that only the user can read it. Nothing when it cannot be made.
std::optional<std::string> seal(std::string_view secret, const std::string& keyPath);

/// Nothing when `sealed` was altered or sealed with another key.
std::optional<std::string> unseal(std::string_view sealed, const std::string& keyPath);

}  // namespace engine
