#pragma once

#include "engine/base/Log.h"

namespace fuzz {

/// A fuzzer refuses most of its inputs, and a line for each would only slow it down.
inline void SilenceTheLog() {
    engine::setLogSink([](auto, auto, auto) {});
}

}  // namespace fuzz
