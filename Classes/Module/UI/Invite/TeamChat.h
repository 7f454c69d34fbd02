#pragma once

#include "API/ISceneLayer.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextField.h"

class oSFPID_CHAT_AWS;

namespace game {

/// The team room's "pnl_chat": typed and spoken messages to and from the team.
class TeamChat {
public:
    void Open(tcore::ISceneLayer* layer);
    void Close();

private:
    void on_btn_send_message();
    void OnSFPID_CHAT_AWS(const oSFPID_CHAT_AWS& message);
    void AddLine(const std::string& name, const std::string& words);

    engine::Ref<engine::TextField> m_input;
    engine::Ref<engine::ListView> m_lines;
    engine::Ref<engine::Node> m_lineTemplate;
};

}  // namespace game
