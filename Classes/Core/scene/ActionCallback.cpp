#include "Core/scene/ActionCallback.h"

#include <cstdint>

#include "API/ICore.h"
#include "engine/scene/Action.h"

namespace tcore {
namespace {

/// Keeps these actions' tags apart from those that the modules give their own.
constexpr int kActionTagBase = 98000;

std::string NameFor(const engine::Node& target, int tag) {
    const auto address = static_cast<long long>(reinterpret_cast<std::intptr_t>(&target));
    return tools::Format("ActionActionCallback#%lld#%d", address, tag);
}

}  // namespace

void ActionCallback::Run(engine::Node* host, int tag, engine::Node& target, engine::Action* action, long long context,
                         ActionEndCallback onEnd) {
    Stop(host, tag, target);
    const engine::Ref<ActionCallback> callback = new ActionCallback(tag, context, std::move(onEnd));
    callback->setName(NameFor(target, tag));
    if (host) host->addChild(callback);

    // The action belongs to the target, so it cannot outlive it; but it may well outlive the host.
    const auto finish = engine::action::call([callback, &target] { callback->Finish(target); });
    target.runAction(engine::action::sequence({action, finish}), kActionTagBase + tag);
}

void ActionCallback::Stop(engine::Node* host, int tag, engine::Node& target) {
    target.stopActions(kActionTagBase + tag);
    if (engine::Node* callback = host ? host->child(NameFor(target, tag)) : nullptr) callback->removeFromParent();
}

void ActionCallback::Finish(engine::Node& target) {
    if (m_onEnd) m_onEnd(GetCore(), m_tag, &target, m_context);
    removeFromParent();
}

}  // namespace tcore
