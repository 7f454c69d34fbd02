#pragma once

#include "API/ISceneLayer.h"
#include "Module/Interface/IResource.h"

class oSFPID_CHAT_AWS;
enum eChatType : int;

namespace game {

/// Hold-to-talk, and the playing of what others say in a battle.
class SpeakButton {
public:
    void Load();
    /// Binds the layer's "pnl_base/btn_speak".
    void Bind(tcore::ISceneLayer* layer, eChatType channel);
    void SetListening(bool listening);

private:
    void StartTalking(eChatType channel);
    void StopTalking();
    void OnSFPID_CHAT_AWS(const oSFPID_CHAT_AWS& message);

    engine::Ref<ISpine> m_animation;
};

}  // namespace game
