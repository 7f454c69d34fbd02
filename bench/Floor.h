#pragma once

#include "bench/Measure.h"

namespace bench {

/// What every figure is compared with: a bare SDL window, without the engine, that draws two full-screen blended
/// textures and 600 small sprites a frame and waits for the frame to finish.
Run MeasureFloor();

}  // namespace bench
