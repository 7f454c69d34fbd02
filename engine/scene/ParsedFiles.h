#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/base/Immortal.h"

namespace engine {

namespace detail {

/// Keeps a way to empty each kind of `parsedOnce` store.
void keepForgetter(std::function<void()> forget);

template <class Data>
std::unordered_map<std::string, std::shared_ptr<const Data>>& parsedStore() {
    static auto& store = []() -> auto& {
        auto& made = immortal<std::unordered_map<std::string, std::shared_ptr<const Data>>>();
        keepForgetter([&made] { made.clear(); });
        return made;
    }
    ();
    return store;
}

}  // namespace detail

/// What `read` made of the file `name`, kept from the first time it made anything. Null when it answers nothing.
template <class Data, class Read>
std::shared_ptr<const Data> parsedOnce(const std::string& name, Read read) {
    auto& known = detail::parsedStore<Data>();
    if (const auto found = known.find(name); found != known.end()) return found->second;
    std::optional<Data> data = read();
    if (!data) return nullptr;
    return known[name] = std::make_shared<const Data>(std::move(*data));
}

/// Forgets what every `parsedOnce` has kept, so that files are read anew. Who holds a result keeps it.
void forgetParsedFiles();

}  // namespace engine
