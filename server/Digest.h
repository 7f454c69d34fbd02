#pragma once

#include <string>
#include <string_view>

namespace server {

/// 32 lower-case hexadecimal digits.
std::string Md5(std::string_view bytes);
/// 64 of them.
std::string Sha256(std::string_view bytes);
/// 32 of them that nobody can guess.
std::string RandomToken();

}  // namespace server
