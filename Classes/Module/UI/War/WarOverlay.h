#pragma once

#include <vector>

#include "API/ICore.h"

class IObject;
class oSERVER_MONSTER_DEATH_PUSH;
enum eMatchType : int;

namespace game {

/// Fills "pnl_life_remain" with the lives that the host has left in this mode and those he has lost. Returns how many
/// are left.
int ShowLives(const engine::Node* root, eMatchType type);

/// What the overlays of the five battle scenes do alike. Each attaches its pieces of the toolkit when its scene is
/// built, makes the controls and listens to the battle when it is entered, and reports the war left at the exit.
class WarOverlay {
protected:
    /// `tankEvent` may be null.
    WarOverlay(eMatchType type, const char* entryEvent, const char* tankEvent)
        : m_type(type), m_entryEvent(entryEvent), m_tankEvent(tankEvent) {}
    ~WarOverlay() = default;

    void RegisterOverlayScene();
    virtual void OnInit(tcore::ISceneLayer* layer) = 0;
    /// The stick is there already. `host` is null, after a failed check, when the battle has none.
    virtual void OnEnter(tcore::ISceneLayer* layer, IObject* host) = 0;
    virtual void OnExit() {}

    /// The layout of the overlay's scene while that is on screen, else null.
    engine::Node* Root() const { return m_root; }

    /// Registers for an event until the scene is left.
    template <class Signature>
    void Listen(eCoreEvent event, tcore::Handler<Signature> handler) {
        m_listening.emplace_back(event, handler.key);
        g_core->RegisterEvent(event, std::move(handler));
    }

    /// Makes the host's skill buttons, starts the clock and tells the analytics.
    void StartBattle(const IObject* host) const;
    void CreateSkillButtons(int tankId) const;
    /// Sets the experience bar, if this overlay is on screen.
    void ShowExperience(const IObject* tank) const;
    /// The pieces and the events of the two modes in which players fight one another.
    static void AttachVersusPieces(tcore::ISceneLayer* layer);
    void ListenToVersusEvents();

    void on_battle_over(tcore::ICore* core);
    void on_player_relive(tcore::ICore* core);

    /// The lives list at the entry, and after each death of the host, when it also says how many are left.
    void InitLifeRemainLsv() const { ShowLives(Root(), m_type); }
    int UpdateLifeRemainLsv() const { return ShowLives(Root(), m_type); }

private:
    void on_scene_init(tcore::ICore* core, tcore::ISceneLayer* layer);
    void on_scene_enter(tcore::ICore* core, tcore::ISceneLayer* layer);
    void on_scene_exit(tcore::ICore* core, tcore::ISceneLayer* layer);
    void on_elite_dead(tcore::ICore* core, const oSERVER_MONSTER_DEATH_PUSH& push);
    void on_player_self_dead(tcore::ICore* core, IObject* killer);

    eMatchType m_type;
    const char* m_entryEvent;
    const char* m_tankEvent;
    engine::Ref<engine::Node> m_root;
    std::vector<std::pair<eCoreEvent, const void*>> m_listening;
};

/// The host's connections to the battle are counted, so that a reconnect is not reported as another entry.
bool IsFirstEntry(const IObject* host);

}  // namespace game
