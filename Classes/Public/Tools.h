#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Public/TString.h"

namespace tools {

/// Both write no more than fits; being asked for more is a failed check.
void SafeMemcpy(void* target, unsigned targetLength, const void* source, unsigned sourceLength);
void SafeMemset(void* target, unsigned size, int value, unsigned count);

/// True when the texts are equal.
bool SafeStrcmp(const char* a, const char* b);

/// The leading number of the text, or 0. A null text is a failed check and 0.
int StringAsInt(const char* text);
long long StringAsInt64(const char* text);
float StringAsFloat(const char* text);
/// True only for "true".
bool StringAsBool(const char* text);

tlib::TString<256> IntAsString(int value);
tlib::TString<256> Int64AsString(long long value);

/// Appends the pieces of `text` between the separators, leaving out empty ones. Answers the size of `pieces`.
int SplitString(std::string_view text, std::string_view separator, std::vector<std::string>& pieces);

/// What `printf` would print, of any length.
[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);

/// The hash and the equality of hash-map keys that convert to `unsigned`, such as `tlib::TString`.
template <class Key>
struct HashFunc {
    std::size_t operator()(const Key& key) const { return static_cast<unsigned>(key); }
};

template <class Key>
struct ComFunc {
    bool operator()(const Key& a, const Key& b) const { return a == b; }
};

namespace file {

/// True when the path exists or the directory was made, for its owner only. Makes no parents.
bool MakeDir(const char* path);

}  // namespace file

/// From the last "." on; "" when there is none or the name begins with it.
const char* get_filename_ext(const char* name);

/// The directory of the running program, ending in "/".
const char* GetAppPath();
/// The first argument that the first caller passed, or "".
const char* GetConsoleArgument(char** argv);

/// Adds every file in and below `directory` whose extension is `extension` (".xml"): its path, its name without the
/// extension, and 1 to `count`. Skips names that begin with ".". False when something cannot be examined.
bool ListFileInDircetory(const char* directory, const char* extension, std::vector<std::string>* paths,
                         std::vector<std::string>* names, int* count);

}  // namespace tools
