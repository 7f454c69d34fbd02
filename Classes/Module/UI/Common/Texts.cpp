#include "Module/UI/Common/Texts.h"

#include <cctype>
#include <optional>

#include "Public/Tools.h"

namespace game {
namespace {

constexpr int kDefaultDecimals = 6;

struct Conversion {
    std::size_t length;
    char letter;
    int decimals;
};

/// The conversion that `text` begins with, if it is one that can be filled.
std::optional<Conversion> ReadConversion(std::string_view text) {
    if (text.starts_with("%d") || text.starts_with("%s") || text.starts_with("%f")) {
        return Conversion{2, text[1], kDefaultDecimals};
    }
    if (text.size() >= 4 && text.starts_with("%.") && std::isdigit(static_cast<unsigned char>(text[2])) &&
        text[3] == 'f') {
        return Conversion{4, 'f', text[2] - '0'};
    }
    return std::nullopt;
}

/// Nothing when a number meets "%s", or a text any other conversion.
std::optional<std::string> Convert(const Conversion& conversion, const TextArgument& argument) {
    return std::visit(
        [&]<class Value>(const Value& value) -> std::optional<std::string> {
            if constexpr (std::is_same_v<Value, std::string>) {
                if (conversion.letter == 's') return value;
            } else {
                if (conversion.letter == 'f') return tools::Format("%.*f", conversion.decimals, double(value));
                if (conversion.letter == 'd') return tools::Format("%.0Lf", static_cast<long double>(value));
            }
            return std::nullopt;
        },
        argument);
}

}  // namespace

std::string FillText(std::string_view text, std::initializer_list<TextArgument> arguments) {
    std::string filled;
    const TextArgument* next = arguments.begin();
    while (!text.empty()) {
        const auto conversion = next != arguments.end() ? ReadConversion(text) : std::nullopt;
        if (const auto value = conversion ? Convert(*conversion, *next) : std::nullopt) {
            filled += *value;
            text.remove_prefix(conversion->length);
            ++next;
        } else {
            filled += text.front();
            text.remove_prefix(text.starts_with("%%") ? 2 : 1);
        }
    }
    return filled;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    tools::SplitString(text, {&separator, 1}, pieces);
    return pieces;
}

std::vector<int> SplitNumbers(std::string_view text, char separator) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(text, separator)) numbers.push_back(tools::StringAsInt(piece.c_str()));
    return numbers;
}

std::string JoinNumbers(const std::vector<int>& numbers, char separator) {
    std::string text;
    for (const int number : numbers) {
        if (!text.empty()) text += separator;
        text += std::to_string(number);
    }
    return text;
}

}  // namespace game
