/*
 * Keeps one callback for each parsed type, added when that type's store is first used, and runs
 * them under one lock to empty the stores.
 */
#include "engine/scene/ParsedFiles.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {

struct Forgetters {
    std::mutex mutex;
    std::vector<std::function<void()>> all;
};

}  // namespace

void detail::keepForgetter(std::function<void()> forget) {
    auto& forgetters = immortal<Forgetters>();
    const std::lock_guard lock(forgetters.mutex);
    forgetters.all.push_back(std::move(forget));
}

void forgetParsedFiles() {
    auto& forgetters = immortal<Forgetters>();
    const std::lock_guard lock(forgetters.mutex);
    // The callbacks stay listed, because a store registers just once and later calls must empty it
    // again.
    for (const auto& forget : forgetters.all) forget();
}

}  // namespace engine
