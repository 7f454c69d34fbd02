#pragma once

#include <string>

#include "engine/io/JavaBridge.h"

namespace host {

/// Takes the place of the Java side for as long as it lives. Nothing leaves the machine: analytics and shares are
/// written to files in the game's folder, a sign-in gets a practice code, and a purchase a practice receipt.
class JavaStandIn final : public engine::JavaBridge {
public:
    /// Each has one line for a call: the method and its arguments, separated by tabs.
    static constexpr const char* kAnalyticsFile = "analytics.log";
    static constexpr const char* kSharesFile = "shares.log";

    /// Tells the game its version, its storage and the advertising id. Make it after the writable directory is set
    /// and before the launch. Throws `std::runtime_error` when that folder cannot be written.
    JavaStandIn();
    ~JavaStandIn() override;
    JavaStandIn(const JavaStandIn&) = delete;
    JavaStandIn& operator=(const JavaStandIn&) = delete;

    bool callStatic(const engine::JavaCall& call) override;

private:
    std::string LastingId(const char* fileName) const;
    void Record(const char* fileName, const engine::JavaCall& call) const;
    bool CallGoogle(const engine::JavaCall& call) const;

    const std::string m_folder;
    const std::string m_signInCode;
};

}  // namespace host
