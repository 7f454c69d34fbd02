/*
 * Forwards sign-in and sign-out to Java; neither call reports a result to its caller.
 */
#include "Module/SDK/GoogleSDK.h"

#include "engine/io/JavaBridge.h"

namespace game {

bool GoogleSDK::Initialize(tcore::ICore*) {
    g_google = this;
    return true;
}

void GoogleSDK::SignIn() {
    engine::callJava({"GoogleSDK", "signInGoogle"});
}

void GoogleSDK::SignOut() {
    engine::callJava({"GoogleSDK", "signOutGoogle"});
}

}  // namespace game
