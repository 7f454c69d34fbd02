/*
 * Stamps lines with local time and writes them by two routes. `LogSync` writes and flushes on the
 * caller's thread, while `LogAsync` queues the line and wakes the thread in `Run`, which writes in
 * batches. `m_state` ties the two threads together: `Terminate` requests the stop, and `Run`
 * answers once the queue is empty.
 */
#include "Core/logger/Logger.h"

#include <cstdlib>
#include <ctime>

#include "API/ICore.h"

namespace tcore {
namespace {

/// Bounds what a crash can lose.
constexpr int kMostLinesPerFlush = 65;

Logger* g_logger = nullptr;

void WriteLine(Logfile& file, long long timeMs, const char* text) {
    const std::time_t seconds = timeMs / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    file.Write(tools::Format("%4d-%02d-%02d %02d:%02d:%02d|%s\n", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                             local.tm_hour, local.tm_min, local.tm_sec, text)
                   .c_str());
}

}  // namespace

Logger* Logger::GetInstance() {
    if (!g_logger) {
        g_logger = new Logger;
        g_logger->Launch();
    }
    return g_logger;
}

bool Logger::Launch() {
    const std::string directory = GetCore()->GetSDCardPath();
    m_importantLog.Open(directory.c_str(), "important.log");
    if (m_gameLog.Open(directory.c_str(), "game.log") && Start(1)) {
        m_state = State::Running;
        // Static, so that a logger made after a `Shutdown` does not register the handler again;
        // the handler looks up whichever logger exists at exit.
        static const bool finishesAtExit = std::atexit(FinishAtExit) == 0;
        TCHECK(finishesAtExit);
    }
    return true;  // the game runs without its logs
}

void Logger::FinishAtExit() {
    if (g_logger && g_logger->m_state == State::Running) g_logger->Terminate();
}

bool Logger::Exists() {
    return g_logger != nullptr;
}

void Logger::Shutdown() {
    if (m_state == State::Running) Terminate();
    g_logger = nullptr;
    delete this;
}

void Logger::LogSync(long long timeMs, const char* text) {
    if (!TCHECK(m_importantLog.IsOpen() && text)) return;
    WriteLine(m_importantLog, timeMs, text);
    m_importantLog.Flush();
}

void Logger::LogAsync(long long timeMs, const char* text) {
    // Without a running thread nothing would empty the ring, and a push into a full one would wait
    // forever.
    if (!TCHECK(m_gameLog.IsOpen() && text) || m_state != State::Running) return;
    m_lines.Push({timeMs, text});
    m_wakeUp.Raise();
}

void Logger::Run() {
    for (bool last = false; !last;) {
        m_wakeUp.Wait();
        // Read before the queue is drained, so that lines pushed ahead of the stop request are
        // still written in this last round.
        last = m_state == State::StopRequested;
        while (!m_lines.IsEmpty()) WriteBatch();
    }
    m_state = State::Stopped;
}

void Logger::WriteBatch() {
    Line line;
    // With 100 lines queued, the first batch writes and flushes 65, and `Run` calls again for the
    // other 35.
    for (int written = 0; written < kMostLinesPerFlush && m_lines.Pop(line); ++written) {
        WriteLine(m_gameLog, line.timeMs, line.text);
    }
    m_gameLog.Flush();
}

void Logger::Terminate() {
    if (!TCHECK(m_state == State::Running)) return;
    m_state = State::StopRequested;
    m_wakeUp.Raise();
    while (m_state != State::Stopped) tlib::NapBriefly();
}

}  // namespace tcore
