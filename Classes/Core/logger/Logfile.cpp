/*
 * Appends text to one C stream, whose pointer doubles as the open flag: `Open` sets it, the other
 * calls check it, and the destructor closes whatever is still open.
 */
#include "Core/logger/Logfile.h"

#include <utility>

#include "Public/MultiSys.h"
#include "Public/TString.h"

namespace tcore {

Logfile::~Logfile() {
    if (IsOpen()) Close();
}

bool Logfile::Open(const char* directory, const char* name) {
    if (!TCHECK(!IsOpen(), "WTF")) return false;
    tlib::TString<512> path;
    path << directory << "/" << name;
    m_stream = std::fopen(path, "ab+");
    return TCHECK(IsOpen(), "open log file false %s", path.c_str());
}

void Logfile::Write(const char* text) {
    if (TCHECK(IsOpen() && text)) std::fputs(text, m_stream);
}

void Logfile::Flush() {
    if (TCHECK(IsOpen())) std::fflush(m_stream);
}

void Logfile::Close() {
    // Cleared as it is handed over, so that the destructor does not close it again.
    if (TCHECK(IsOpen())) std::fclose(std::exchange(m_stream, nullptr));
}

}  // namespace tcore
