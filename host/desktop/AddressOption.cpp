#include "host/desktop/AddressOption.h"

#include <CLI/CLI.hpp>

namespace host {

CLI::Option* AddAddressOption(CLI::App& app, const std::string& name, std::string& address, const std::string& help) {
    const auto read = [name, &address](const std::string& text) {
        if (!text.starts_with("http://") && !text.starts_with("https://")) {
            throw CLI::ValidationError(name, "expected an address that begins with http:// or https://");
        }
        address = text.ends_with('/') ? text : text + '/';
    };
    return app.add_option_function<std::string>(name, read, help)->type_name("URL");
}

}  // namespace host
