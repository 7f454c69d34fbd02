/*
 * Declares account and purchase reports and custom events that go to the service, beside charge,
 * item and mission calls that do not reach it. Callers go through g_tdsdk, which starts out null.
 */
#pragma once

#include <string>

#include "API/IModule.h"

/// The analytics service of the Java side.
class ITDSDK : public IModule {
public:
    // The name comes before the account id here, the reverse of Login.
    virtual void Register(const std::string& name, long long accountId) = 0;
    virtual void Login(long long accountId, const std::string& name, int level) = 0;
    // Both numbers convert implicitly, so swapping value and amount still compiles and cuts the
    // fraction.
    virtual void Purchase(long long accountId, int value, float amount) = 0;
    virtual void PushCustomEvent(const std::string& event, const std::string& value, const std::string& extra) = 0;

    // The service is told none of the following.

    virtual void ChargeRequst(const char* orderId, const char* productId, double amount, const char* currency,
                              double virtualAmount, const char* channel) = 0;
    virtual void ChargeSuccess(const char* orderId) = 0;
    virtual void Reward(double amount, const char* reason) = 0;
    virtual void Use(const char* item, int count) = 0;
    virtual void MissionBegin(const char* mission) = 0;
    virtual void MissionCompleted(const char* mission) = 0;
    virtual void MissionFailed(const char* mission, const char* cause) = 0;
};

inline ITDSDK* g_tdsdk = nullptr;
