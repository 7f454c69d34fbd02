/*
 * Tells the player why a request was refused, using the first listed refusal that matches. A reply
 * without a code matches none, and without a current layer nothing is shown.
 */
#include "Module/Common/Reply.h"

#include "API/ICore.h"

namespace game {

void ShowRefusal(const char* title, std::span<const Refusal> refusals, const Reply& reply) {
    tcore::ISceneLayer* layer = g_core->GetCurrentSceneLayer();
    if (!layer) return;
    for (const Refusal& refusal : refusals) {
        if (reply.Code() == refusal.code) return layer->AlertBox(title, refusal.text, nullptr, "OK");
    }
}

void ShowTokenError(const Reply& reply, const char* title) {
    ShowRefusal(title, {&kTokenError, 1}, reply);
}

}  // namespace game
