/*
 * Fills, splits, joins and checks texts. FillText walks its template from the front:
 * ReadConversion recognises a placeholder and Convert renders the next argument for it, and if
 * either declines, the character is copied as it stands. The number functions build on Split, and
 * IsUtf8 decodes the bytes itself and depends on none of the others.
 */
#include "Module/UI/Common/Texts.h"

#include <bit>
#include <cctype>
#include <optional>

#include "Public/Tools.h"

namespace game {
namespace {

// The precision that `printf` gives a plain "%f".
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
    // Takes exactly one digit: "%.1f" has length 4 and one decimal, while "%.12f" is not
    // recognised and stays as written. The cast is needed because `isdigit` is undefined for
    // negative char values.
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
                // Going through long double lets one format serve int, long long and double; a
                // double is rounded, so 2.6 becomes "3".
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
        // An argument of the wrong type is not used up but waits for the next conversion: "%s has
        // %d" with the single argument 5 gives "%s has 5".
        if (const auto value = conversion ? Convert(*conversion, *next) : std::nullopt) {
            filled += *value;
            text.remove_prefix(conversion->length);
            ++next;
        } else {
            filled += text.front();
            // Both signs of "%%" are passed at once, so the second cannot begin a conversion:
            // "100%%d" becomes "100%d".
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

bool IsUtf8(std::string_view text) {
    // Indexed by sequence length: the smallest code that needs so many bytes. Anything lower is an
    // overlong form, as C0 80, which decodes to 0.
    constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    constexpr char32_t kLargest = 0x10FFFF;
    constexpr char32_t kFirstSurrogate = 0xD800;
    constexpr char32_t kLastSurrogate = 0xDFFF;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading one bits of the first byte give the sequence length. None means ASCII, and a
        // single one marks a continuation byte with no lead.
        const int length = std::countl_one(lead);
        if (length == 0) continue;
        // `at` is already past the lead, so this asks for length - 1 more bytes and keeps the loop
        // below within the text.
        if (length == 1 || length > 4 || text.size() - at < static_cast<std::size_t>(length - 1)) return false;
        // Drops the length bits and keeps the payload. For E2 82 AC the mask is 0F, which leaves
        // 2; the next bytes make it 82 and then 20AC in hex.
        char32_t code = lead & (0x7F >> length);
        for (int i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at++]);
            if ((next & 0xC0) != 0x80) return false;
            code = code << 6 | (next & 0x3F);
        }
        if (code < kLeastOfLength[length] || code > kLargest || (code >= kFirstSurrogate && code <= kLastSurrogate))
            return false;
    }
    return true;
}

}  // namespace game
