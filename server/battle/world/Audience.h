/*
 * Passes messages to the games of a battle, looked up by viewer id. It owns none of the sinks, so
 * each must be removed before it is destroyed. Telling a viewer who is not connected does nothing.
 */
#pragma once

#include <map>

#include "server/battle/world/Unit.h"
#include "server/net/MessageSink.h"

namespace server::battle {

/// The games that are connected to a battle.
class Audience {
public:
    using Message = google::protobuf::MessageLite;

    // A second sink for the same viewer replaces the first.
    void Add(ObjectId viewer, MessageSink& sink) { m_sinks[viewer] = &sink; }
    void Remove(ObjectId viewer) { m_sinks.erase(viewer); }

    void Tell(ObjectId viewer, int id, const Message& message) const {
        if (const auto found = m_sinks.find(viewer); found != m_sinks.end()) found->second->Send(id, message);
    }
    // Leaves out id 0, which therefore must not belong to a viewer.
    void TellAll(int id, const Message& message) const { TellOthers(0, id, message); }
    void TellOthers(ObjectId except, int id, const Message& message) const {
        for (const auto& [viewer, sink] : m_sinks)
            if (viewer != except) sink->Send(id, message);
    }

private:
    std::map<ObjectId, MessageSink*> m_sinks;
};

}  // namespace server::battle
