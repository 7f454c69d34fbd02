/*
 * Collects failed checks through the hook of `tlib` and reports those left over as test failures
 * when the recorder is destroyed.
 */
#include "tests/Classes/support/FailedChecks.h"

#include <gtest/gtest.h>

#include "Public/MultiSys.h"

namespace test {
namespace {

// The hook has no argument for an object, so `Record` finds its recorder here; only one can be in
// use at a time.
FailedChecks* g_recorder = nullptr;

}  // namespace

FailedChecks::FailedChecks() {
    g_recorder = this;
    tlib::SetCheckHook(Record);
}

FailedChecks::~FailedChecks() {
    tlib::SetCheckHook(nullptr);
    for (const auto& [file, line, message] : m_checks) {
        ADD_FAILURE_AT(file.c_str(), line) << "failed check: " << message;
    }
}

void FailedChecks::Record(const char* file, int line, const char*, const char* message) {
    const std::lock_guard lock(g_recorder->m_mutex);
    g_recorder->m_checks.push_back({file, line, message});
}

std::vector<std::string> FailedChecks::Take() {
    const std::lock_guard lock(m_mutex);
    std::vector<std::string> messages;
    for (const Check& check : m_checks) messages.push_back(check.message);
    m_checks.clear();
    return messages;
}

}  // namespace test
