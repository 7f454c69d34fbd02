#pragma once

#include <atomic>

#include "Core/logger/Logfile.h"
#include "Public/CThread.h"
#include "Public/TQueue.h"
#include "Public/TString.h"

namespace tcore {

/// Writes "important.log" at once and "game.log" from a thread of its own, both in the writable directory. Lines come
/// from the main thread only.
class Logger final : public tlib::CThread {
public:
    /// Opens the files and starts the thread on first use. Lines still queued when the process exits are written.
    static Logger* GetInstance();

    /// The thread needs nothing from the frames.
    void Proces(int) {}
    /// Terminates and destroys the logger, which closes its files. The next use makes a new one.
    void Shutdown();
    /// Whether a logger has been made and not shut down.
    static bool Exists();

    void LogSync(long long timeMs, const char* text);
    /// Waits while the ring is full. The line is dropped when nothing could write it.
    void LogAsync(long long timeMs, const char* text);

    /// Returns when every queued line is written and the thread has ended.
    void Terminate() override;
    void Run() override;

private:
    enum class State { Created, Running, StopRequested, Stopped };

    struct Line {
        long long timeMs = 0;
        tlib::TString<4096> text = {};
    };

    Logger() = default;

    static void FinishAtExit();

    bool Launch();
    void WriteBatch();

    tlib::TQueue<Line, 10240> m_lines;
    tlib::CSignal m_wakeUp;
    Logfile m_importantLog;
    Logfile m_gameLog;
    std::atomic<State> m_state{State::Created};
};

}  // namespace tcore
