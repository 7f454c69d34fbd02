/*
 * Forwards account, purchase and custom events to the Java class TDSDK, with no state and no
 * result. The order of the arguments in each list is part of the agreement with the Java methods.
 */
#include "Module/SDK/TDSDK.h"

#include "engine/io/JavaBridge.h"

namespace game {
namespace {

constexpr const char* kJavaClass = "TDSDK";

}  // namespace

bool TDSDK::Initialize(tcore::ICore*) {
    g_tdsdk = this;
    return true;
}

void TDSDK::Register(const std::string& name, long long accountId) {
    // Account ids cross as text. The id goes first here, although this method takes the name
    // first.
    engine::callJava({kJavaClass, "onRegister", {std::to_string(accountId), name}});
}

void TDSDK::Login(long long accountId, const std::string& name, int level) {
    engine::callJava({kJavaClass, "onLogin", {std::to_string(accountId), name, level}});
}

void TDSDK::Purchase(long long accountId, int value, float amount) {
    // The amount is widened to double, which keeps its value exactly.
    engine::callJava({kJavaClass, "onPurchase", {std::to_string(accountId), value, double{amount}}});
}

void TDSDK::PushCustomEvent(const std::string& event, const std::string& value, const std::string& extra) {
    engine::callJava({kJavaClass, "SendGameDataEvent", {event, value, extra}});
}

}  // namespace game
