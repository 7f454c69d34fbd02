#pragma once

#include <functional>

namespace engine {

/// Runs `task` on the main thread at the start of the next frame, in the order posted. Safe on any thread.
void postToMainThread(std::function<void()> task);

/// Runs the tasks posted so far. The frame loop calls it.
void runPostedTasks();

/// Whether this is the thread that runs the frames: the last to have run the posted tasks, or before that the one
/// that loaded the program.
bool isMainThread();

/// Marks work that the main thread has handed to another thread and whose result it has not received yet (a
/// transfer, a decode). Keep one with the job until its completion has run. Whoever steps the clock by hand reads
/// the count, so as not to let game time run ahead of real work.
class PendingWork {
public:
    PendingWork();
    PendingWork(const PendingWork&);
    PendingWork& operator=(const PendingWork&) = default;
    ~PendingWork();

    static int count();
};

}  // namespace engine
