#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bench {

inline constexpr int kScreenWidth = 1920;
inline constexpr int kScreenHeight = 1080;

/// What one run of a scene measured.
struct Run {
    double firstFrameMs = 0;  ///< from the start of the run's process
    double frameMs = 0;       ///< the median
    double frameP99Ms = 0;
    double cpuMs = 0;   ///< the median of the main thread's time outside the graphics driver
    int drawCalls = 0;  ///< the most of any frame
    double peakMegabytes = 0;
    /// What the engine held for pictures and sound when the process was at its largest, of those moments that
    /// `NoteMemory` saw.
    double peakPicturesMegabytes = 0;
    double peakSoundMegabytes = 0;
};

/// What a scene knows of a frame that it has drawn to the end.
struct FrameCost {
    double cpuMs = 0;
    int drawCalls = 0;
};

/// Real time, whatever stands behind the wall clock.
double NowMs();

/// How many frames `TimeFrames` times after warming up, unless set otherwise.
inline constexpr int kTimedFrames = 300;
/// Fewer give rougher figures sooner.
void SetTimedFrames(int count);

/// Notes what the process holds now, for the split of its peak. `TimeFrames` calls it after every frame.
void NoteMemory();

/// Calls `drawFrame` to warm up, and then many times against the clock.
Run TimeFrames(const std::function<FrameCost()>& drawFrame);

/// Runs `measure` in a new process, so that its start and its memory are its own. Throws when that fails.
Run InOwnProcess(const std::function<Run()>& measure);

}  // namespace bench
