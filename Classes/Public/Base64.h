#pragma once

#include <string>

namespace tlib {

/// Standard Base64 (RFC 4648), padded with "=".
std::string base64_encode(const unsigned char* data, unsigned length);
/// Stops at the first character outside the alphabet, padding included.
std::string base64_decode(const std::string& text);

}  // namespace tlib
