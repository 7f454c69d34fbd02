#pragma once

namespace bench {

/// How many times faster than real time the practice server plays a chaos battle of ten bots.
double MeasureServerBattle();

}  // namespace bench
