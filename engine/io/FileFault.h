#pragma once

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/Log.h"

namespace engine {

/// Thrown inside a parser to give up on its file. It never leaves `parseOrRefuse`.
class FileFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline void require(bool holds, std::string_view fault, std::string_view subject = {}) {
    if (holds) return;
    std::string text(fault);
    if (!subject.empty()) text.append(" \"").append(subject).append("\"");
    throw FileFault(text);
}

/// The whole of `text` as a number from `least` to `most`.
template <class Number>
Number requireNumber(std::string_view text, Number least, Number most, std::string_view what) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    require(error == std::errc() && end == text.data() + text.size() && number >= least && number <= most,
            "bad number for", what);
    return number;
}

/// What `parse` answers, or nothing after one line in the log.
template <class Parse>
auto parseOrRefuse(std::string_view file, Parse parse) -> std::optional<decltype(parse())> {
    try {
        return parse();
    } catch (const FileFault& fault) {
        logBadFile(file, fault.what());
        return std::nullopt;
    }
}

}  // namespace engine
