/*
 * Runs a measurement in a forked child and brings its `Run` back through a pipe as raw bytes. In
 * the child, `TimeFrames` times the frames while `NoteMemory` keeps the largest memory split,
 * which `MeasureAndExit` adds to the result. The parent then fills in what it alone knows: when
 * the process began and the peak that the kernel recorded. The child gets a copy of `timedFrames`,
 * so `SetTimedFrames` has to come before `InOwnProcess`.
 */
#include "bench/Measure.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "engine/base/HeldBytes.h"

namespace bench {
namespace {

constexpr int kWarmUpFrames = 30;
constexpr double kBytesPerMegabyte = 1 << 20;
int timedFrames = kTimedFrames;

/// The process's largest resident size that `NoteMemory` saw, and what pictures and sound held then.
struct MemorySplit {
    double residentMegabytes = 0;
    double picturesMegabytes = 0;
    double soundMegabytes = 0;
} largestSeen;

double ResidentMegabytes() {
    std::size_t pages = 0;
    std::size_t resident = 0;
    // The file counts in pages, and the second number is the resident part.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kBytesPerMegabyte;
}

// Takes a value that was measured, without interpolating: of 300 values the median is at index 299
// * 50 / 100 = 149 and the 99th percentile at 296. There has to be at least one value.
double Percentile(std::vector<double> values, std::size_t percent) {
    std::ranges::sort(values);
    return values[(values.size() - 1) * percent / 100];
}

// Leaves by `_exit`, so that the child runs none of the exit handlers and destructors that it
// inherited from the parent.
[[noreturn]] void MeasureAndExit(const std::function<Run()>& measure, int output) {
    try {
        Run run = measure();
        run.peakPicturesMegabytes = largestSeen.picturesMegabytes;
        run.peakSoundMegabytes = largestSeen.soundMegabytes;
        if (write(output, &run, sizeof run) == sizeof run) _exit(EXIT_SUCCESS);
    } catch (const std::exception& error) {
        std::cerr << "tank-bench: " << error.what() << '\n';
    }
    _exit(EXIT_FAILURE);
}

}  // namespace

double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void NoteMemory() {
    const double resident = ResidentMegabytes();
    if (resident <= largestSeen.residentMegabytes) return;
    largestSeen = {resident,
                   static_cast<double>(engine::HeldBytes::total(engine::Holding::Pictures)) / kBytesPerMegabyte,
                   static_cast<double>(engine::HeldBytes::total(engine::Holding::Sound)) / kBytesPerMegabyte};
}

void SetTimedFrames(int count) {
    timedFrames = count;
}

Run TimeFrames(const std::function<FrameCost()>& drawFrame) {
    drawFrame();
    // A point on the steady clock for now; `InOwnProcess` makes it a duration.
    Run run{.firstFrameMs = NowMs()};
    for (int frame = 0; frame < kWarmUpFrames; ++frame) drawFrame();

    std::vector<double> whole;
    std::vector<double> cpu;
    for (int frame = 0; frame < timedFrames; ++frame) {
        const double start = NowMs();
        const FrameCost cost = drawFrame();
        // Read before `NoteMemory`, whose look into /proc is not part of the frame.
        whole.push_back(NowMs() - start);
        cpu.push_back(cost.cpuMs);
        NoteMemory();
        run.drawCalls = std::max(run.drawCalls, cost.drawCalls);
    }
    run.frameMs = Percentile(whole, 50);
    run.frameP99Ms = Percentile(whole, 99);
    run.cpuMs = Percentile(cpu, 50);
    return run;
}

Run InOwnProcess(const std::function<Run()>& measure) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    const double start = NowMs();
    const pid_t child = fork();
    if (child == 0) MeasureAndExit(measure, ends[1]);

    // While the parent held this end open, the read below would wait forever for a child that died
    // without answering.
    close(ends[1]);
    Run run;
    const bool answered = read(ends[0], &run, sizeof run) == sizeof run;
    close(ends[0]);
    rusage usage{};
    if (child < 0 || wait4(child, nullptr, 0, &usage) < 0 || !answered) throw std::runtime_error("a run failed");
    // Both processes read the same steady clock, so 5300 in the child less 5000 here is 300 ms.
    run.firstFrameMs -= start;
    // Linux gives this figure in kilobytes.
    run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024;
    return run;
}

}  // namespace bench
