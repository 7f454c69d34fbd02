#pragma once

#include "API/ISceneLayer.h"

namespace tcore {

/// Stands for one action whose end is awaited, as a child of the layer that was on screen when it began.
class ActionCallback final : public engine::Node {
public:
    /// Both take a null host before the first scene.
    static void Run(engine::Node* host, int tag, engine::Node& target, engine::Action* action, long long context,
                    ActionEndCallback onEnd);
    static void Stop(engine::Node* host, int tag, engine::Node& target);

private:
    ActionCallback(int tag, long long context, ActionEndCallback onEnd)
        : m_tag(tag), m_context(context), m_onEnd(std::move(onEnd)) {}

    void Finish(engine::Node& target);

    int m_tag;
    long long m_context;
    ActionEndCallback m_onEnd;
};

}  // namespace tcore
