#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/base/Immortal.h"

namespace engine {

/// What `read` made of the file `name`, kept from the first time it made anything. Null when it answers nothing.
template <class Data, class Read>
std::shared_ptr<const Data> parsedOnce(const std::string& name, Read read) {
    auto& known = immortal<std::unordered_map<std::string, std::shared_ptr<const Data>>>();
    if (const auto found = known.find(name); found != known.end()) return found->second;
    std::optional<Data> data = read();
    if (!data) return nullptr;
    return known[name] = std::make_shared<const Data>(std::move(*data));
}

}  // namespace engine
