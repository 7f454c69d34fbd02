#pragma once

/// A check that does not stop the program. It is true when `condition` holds; otherwise it hands the message
/// ("wtf" when there is none) to the check hook and is false, and the caller takes its failure path:
///
///     if (!TCHECK(tank, "cant find tank config id : %d", id)) return nullptr;
///
/// The false is spelled out so that the static analyzer knows the failure path, where the condition did not hold.
#define TCHECK(condition, ...) \
    ((condition) ? true : (::tlib::FailCheck(__FILE__, __LINE__, __func__ __VA_OPT__(, ) __VA_ARGS__), false))

/// A failed check at a place that should not be reached.
#define TFAIL(...) ::tlib::FailCheck(__FILE__, __LINE__, __func__ __VA_OPT__(, ) __VA_ARGS__)

/// Where every failed check ends, on the thread it failed on. It does nothing, unless a hook has been set.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the failed-check hook has kept this name from the start
void _AssertionFail(const char* file, int line, const char* function, const char* message);

namespace tlib {

/// Both hand the message to `_AssertionFail` and return false.
bool FailCheck(const char* file, int line, const char* function);
[[gnu::format(printf, 4, 5)]] bool FailCheck(const char* file, int line, const char* function, const char* format, ...);

/// Lets a test or a tool watch the failed checks. The game sets none.
using CheckHook = void (*)(const char* file, int line, const char* function, const char* message);
void SetCheckHook(CheckHook hook);

}  // namespace tlib
