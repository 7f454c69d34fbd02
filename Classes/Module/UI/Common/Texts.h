#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

using TextArgument = std::variant<int, long long, double, std::string>;

/// Fills a text that came from a table, a layout or a server, and so must never reach `printf` as a format. "%d",
/// "%s" and "%f" (also as "%.1f") take the arguments in turn, and "%%" is a percent sign. Any other conversion, and
/// one without an argument, stays as it is written.
std::string FillText(std::string_view text, std::initializer_list<TextArgument> arguments);

/// Both drop empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<int> SplitNumbers(std::string_view text, char separator);

std::string JoinNumbers(const std::vector<int>& numbers, char separator);

/// Whether the text is well-formed UTF-8, which a string of a game server message must be: no stray or missing
/// continuation bytes, no overlong forms, no surrogates and nothing above U+10FFFF.
bool IsUtf8(std::string_view text);

}  // namespace game
