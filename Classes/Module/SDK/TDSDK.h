/*
 * Implements ITDSDK with declared account, purchase and custom event calls, while the charge,
 * reward, item and mission reports are accepted and dropped.
 */
#pragma once

#include "Module/Interface/ITDSDK.h"

namespace game {

class TDSDK final : public ITDSDK {
public:
    bool Initialize(tcore::ICore* core) override;
    // Launch and Destroy report success without using the core, so neither step can hold up the
    // program.
    bool Launch(tcore::ICore*) override { return true; }
    bool Destroy(tcore::ICore*) override { return true; }

    void Register(const std::string& name, long long accountId) override;
    void Login(long long accountId, const std::string& name, int level) override;
    void Purchase(long long accountId, int value, float amount) override;
    void PushCustomEvent(const std::string& event, const std::string& value, const std::string& extra) override;

    // The empty bodies let callers make these reports at any time: no argument is read or kept.
    void ChargeRequst(const char*, const char*, double, const char*, double, const char*) override {}
    void ChargeSuccess(const char*) override {}
    void Reward(double, const char*) override {}
    void Use(const char*, int) override {}
    void MissionBegin(const char*) override {}
    void MissionCompleted(const char*) override {}
    void MissionFailed(const char*, const char*) override {}
};

}  // namespace game
