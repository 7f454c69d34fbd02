/*
 * Builds the settings pop-up and gives its controls their effects. The two switches start from the
 * stored configuration and write each change back to it; the music switch also acts on the sound
 * that is playing. Changing the account closes the pop-up, forgets the saved login and returns to
 * the login scene.
 */
#include "Module/UI/Toolkit/SettingsPanel.h"

#include "Module/Interface/IComponent.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IConnection.h"
#include "Module/Interface/IUILogin.h"
#include "Module/Interface/IUIMain.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"
#include "engine/audio/Audio.h"
#include "engine/io/Settings.h"

namespace game {
namespace {

void SwitchAccount() {
    // These entries belong to the account being left, so they are gone before the login scene is
    // asked for.
    for (const char* key : {kAccountSetting, kLoginTokenSetting, kNewChipSlotSetting}) engine::settings().remove(key);
    g_core->ReplaceScene("login");
    if (ISession* gate = g_connection->QuerySession(eSession_Gate)) {
        // The mark is set before Close, so that it can already be read while the session is
        // closing.
        gate->client_closed = 1;
        gate->Close();
    }
    g_core->PushEvent(EVENT_SWITCH_ACCOUNT);
}

void SwitchMusic(bool on) {
    g_config->SetBgmEnable(on);
    if (!on) return g_core->PauseBGM();
    g_core->ResumeBGM();
    // With the switch off since the start, no music was ever begun that could be resumed.
    const auto isMusic = [](const auto& sound) { return sound.repeat == engine::Audio::Repeat::Forever; };
    // Only a sound that repeats forever counts as music here; a short effect still playing does
    // not keep the lobby music from starting.
    if (std::ranges::none_of(engine::audio().playing(), isMusic)) PlayLobbyMusic();
}

void AddSwitch(engine::Node* holder, bool on, void (*onSwitch)(bool)) {
    holder->addChild(g_component->CreateSwitchButton("ui/public/btn_switch_open.png", "ui/public/btn_switch_close.png",
                                                     on, [onSwitch](ISwitchButton*, bool now) { onSwitch(now); }));
}

}  // namespace

engine::Ref<engine::Node> BuildSettingsPanel() {
    engine::Ref<engine::Node> layout = LoadLayout("setup");
    const engine::Node* panel = Find(layout, "pnl_setup");
    // The handler takes a bare pointer: a counted reference held by a child's handler would make
    // the layout keep itself alive.
    OnRelease(panel, "btn_close", [root = layout.get()] { root->removeFromParent(); });
    OnRelease(panel, "btn_switch_account", [root = layout.get()] {
        root->removeFromParent();
        SwitchAccount();
    });
    AddSwitch(Find(panel, "node_bgmusic"), g_config->GetBgmEnable(), SwitchMusic);
    AddSwitch(Find(panel, "node_performance"), g_config->GetHighProformance(),
              [](bool on) { g_config->SetHighProformance(on); });
    return layout;
}

}  // namespace game
