#pragma once

#include "bench/Measure.h"

namespace bench {

/// Draws the running scene, and waits for the frame to finish.
FrameCost DrawScene();

/// The engine without the game: a scrolling tile map, 40 animated skeletons with a label and two bars each, and 300
/// moving sprites. `crowding` multiplies the skeletons and the sprites.
Run MeasureEngineScene(int crowding);

}  // namespace bench
