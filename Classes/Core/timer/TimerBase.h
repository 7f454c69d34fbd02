#pragma once

#include <cstddef>
#include <functional>

#include "API/ITimer.h"
#include "Public/TList.h"
#include "Public/TString.h"

namespace tcore {

/// What tells one timer from every other.
struct TimerContext {
    ITimer* owner = nullptr;
    int id = 0;
    IContext context = {};

    bool operator==(const TimerContext&) const = default;
    /// The hash.
    explicit operator unsigned() const {
        constexpr std::size_t kFactor = 1'000'003;
        const std::size_t ownerAndId = std::hash<ITimer*>()(owner) * kFactor + static_cast<std::size_t>(id);
        return static_cast<unsigned>(ownerAndId * kFactor + static_cast<std::size_t>(context.Value()));
    }
};

struct TimerBase;
using TimerList = tlib::TList<TimerBase>;

/// One timer, from its start until it is freed. Times are in ticks. What the wheel and the firing read comes first.
struct TimerBase {
    tlib::TLinks<TimerBase> links;
    TimerList* list = nullptr;  ///< the list that it waits in
    long long expiry = 0;
    long long interval = 0;
    TimerContext identity;
    int count = 0;
    bool valid = true;  ///< until it ends
    bool started = false;
    bool firing = false;
    int line = 0;
    tlib::TString<256> file;  ///< where it was started
};

}  // namespace tcore
