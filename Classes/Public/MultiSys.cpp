#include "Public/MultiSys.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace tlib {
namespace {

constexpr int kMaxMessageSize = 4096;

std::atomic<CheckHook> g_hook{nullptr};

}  // namespace

bool FailCheck(const char* file, int line, const char* function) {
    return FailCheck(file, line, function, "wtf");
}

bool FailCheck(const char* file, int line, const char* function, const char* format, ...) {
    char message[kMaxMessageSize];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message, sizeof message, format, arguments);
    va_end(arguments);
    _AssertionFail(file, line, function, message);
    return false;
}

void SetCheckHook(CheckHook hook) {
    g_hook = hook;
}

}  // namespace tlib

void _AssertionFail(const char* file, int line, const char* function, const char* message) {
    if (const tlib::CheckHook hook = tlib::g_hook) hook(file, line, function, message);
}
