#pragma once

#include <string>

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace host {

/// Declares an option that takes an http or https address, which it stores with a closing "/".
CLI::Option* AddAddressOption(CLI::App& app, const std::string& name, std::string& address, const std::string& help);

}  // namespace host
