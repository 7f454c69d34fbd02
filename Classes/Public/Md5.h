#pragma once

#include <cstdio>
#include <string>

namespace tlib {

/// Writes the 16 bytes of the MD5 digest (RFC 1321).
void md5bin(const void* data, unsigned length, unsigned char* out);

/// The digest as 32 lower-case hexadecimal digits.
std::string md5(const void* data, unsigned length);
std::string md5(const std::string& data);
/// The same of a file or of the rest of a stream; empty when it cannot be read.
std::string md5file(std::FILE* stream);
std::string md5file(const char* path);

/// Six letters and digits made of the digest's first six bytes.
std::string md5sum6(const void* data, unsigned length);
std::string md5sum6(const std::string& data);

}  // namespace tlib
