#pragma once

#include <cstdio>

namespace tcore {

/// A file that is only ever appended to. Using one that is not open is a failed check and does nothing.
class Logfile {
public:
    Logfile() = default;
    ~Logfile();
    Logfile(const Logfile&) = delete;
    Logfile& operator=(const Logfile&) = delete;

    bool Open(const char* directory, const char* name);
    bool IsOpen() const { return m_stream != nullptr; }
    void Write(const char* text);
    void Flush();
    void Close();

private:
    std::FILE* m_stream = nullptr;
};

}  // namespace tcore
