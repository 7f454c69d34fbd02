/*
 * Converts between text and numbers, splits and formats text, and fills memory within a stated
 * bound. No state is kept between calls. The int conversions go through the 64-bit ones, and a
 * failed TCHECK still leaves a defined result.
 */
#include "Public/Tools.h"

#include <algorithm>
#include <cstdarg>
#include <cstdlib>

#include "Public/MultiSys.h"

namespace tools {

void SafeMemcpy(void* target, unsigned targetLength, const void* source, unsigned sourceLength) {
    TCHECK(sourceLength <= targetLength, "over flow target len %d, max len %d", static_cast<int>(sourceLength),
           static_cast<int>(targetLength));
    std::copy_n(static_cast<const char*>(source), std::min(targetLength, sourceLength), static_cast<char*>(target));
}

void SafeMemset(void* target, unsigned size, int value, unsigned count) {
    TCHECK(count <= size, "over flow");
    std::fill_n(static_cast<char*>(target), std::min(size, count), static_cast<char>(value));
}

bool SafeStrcmp(const char* a, const char* b) {
    // Two nulls are equal, a null and "" are not, and strcmp never sees a null.
    return a && b ? std::strcmp(a, b) == 0 : a == b;
}

int StringAsInt(const char* text) {
    // Narrowing keeps the low 32 bits, so "4294967297" gives 1.
    return static_cast<int>(StringAsInt64(text));
}

long long StringAsInt64(const char* text) {
    return TCHECK(text, "null point") ? std::strtoll(text, nullptr, 10) : 0;
}

float StringAsFloat(const char* text) {
    return TCHECK(text, "null point") ? static_cast<float>(std::strtod(text, nullptr)) : 0;
}

bool StringAsBool(const char* text) {
    return SafeStrcmp(text, "true");
}

tlib::TString<256> IntAsString(int value) {
    return Int64AsString(value);
}

tlib::TString<256> Int64AsString(long long value) {
    return std::to_string(value).c_str();
}

int SplitString(std::string_view text, std::string_view separator, std::vector<std::string>& pieces) {
    while (!text.empty()) {
        // When no separator is left, find answers npos and the minimum takes the rest. An empty
        // separator would be found at 0 and remove nothing, so the whole text becomes one piece.
        // "a,,b" split at "," gives "a" and "b".
        const size_t end = separator.empty() ? text.size() : std::min(text.find(separator), text.size());
        if (end > 0) pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + separator.size(), text.size()));
    }
    return static_cast<int>(pieces.size());
}

std::string Format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    // NOLINTNEXTLINE(clang-analyzer-valist.Uninitialized): va_start has just run; the analyzer misses it here
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    // A negative length reports a formatting error and ends as an empty text.
    std::string text(std::max(length, 0), '\0');
    // The first pass used up the arguments, so they must be started again.
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

}  // namespace tools
