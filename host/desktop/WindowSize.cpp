#include "host/desktop/WindowSize.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <sstream>

namespace host {

void AddSizeOption(CLI::App& app, int& width, int& height) {
    constexpr int kLargestSide = 8192;
    const auto read = [&width, &height](const std::string& text) {
        std::istringstream in(text);
        char separator = 0;
        in >> width >> separator >> height;
        const auto [least, most] = std::minmax(width, height);
        if (in.fail() || !in.eof() || separator != 'x' || least < 1 || most > kLargestSide) {
            throw CLI::ValidationError("--size", "expected a size such as 1280x720");
        }
    };
    app.add_option_function<std::string>("--size", read, "Of the window, in pixels")->type_name("WxH");
}

}  // namespace host
