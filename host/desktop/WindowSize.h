#pragma once

namespace CLI {
class App;
}

namespace host {

/// Declares the option "--size WxH", which sets the two numbers.
void AddSizeOption(CLI::App& app, int& width, int& height);

}  // namespace host
