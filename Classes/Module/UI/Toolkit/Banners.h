#pragma once

#include <deque>
#include <string>

#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

class IObject;

namespace game {

/// The large announcements of the host's own deeds, shown one after another at the scene's "node_word".
class Banners {
public:
    void Load();
    /// Dropped when the scene has no place for banners.
    void Queue(engine::Node* node, engine::Action* action, const std::string& sound);
    /// Forgets those of a scene that has gone, whose end would never come.
    void Clear();

    void ShowFirstBlood(const IObject* killer, const IObject* dead);
    /// `count` kills in a row, from 1.
    void ShowKills(const IObject* killer, const IObject* dead, long long count);
    void ShowEliteKill(const IObject* killer, const IObject* elite);
    void ShowEvolution(int stage);

private:
    struct Entry {
        engine::Ref<engine::Node> node;
        engine::Ref<engine::Action> action;
        std::string sound;
    };

    struct Word {
        const char* picture;
        const char* sound;
    };

    engine::Ref<engine::Node> KillBanner(const IObject* killer, const IObject* dead) const;
    void ShowKill(const IObject* killer, const IObject* dead, const Word& word);
    void Show(engine::Node* banner, const Word& word);
    void PlayFirst();

    engine::Ref<engine::Node> m_killTemplate;
    engine::Ref<engine::Node> m_evolutionTemplate;
    std::deque<Entry> m_queue;
};

}  // namespace game
