#pragma once

#include "API/ISceneLayer.h"
#include "Module/Common/WebRequest.h"
#include "Module/Interface/IUILogin.h"
#include "engine/ui/TextField.h"

namespace game {

/// The scene "login": trades a provider's code for an account, lets a new account choose its name, and opens the
/// connection to the login server.
class UILogin final : public IUILogin, public WebResponder {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    void onTWLoginResponse(bool ok, const char* code) override;
    void onFBLoginResponse(bool ok, const char* code) override;
    void LoginWith(ePlatform platform, const std::string& code) override;

private:
    void on_scene_init(tcore::ICore* core, tcore::ISceneLayer* layer);
    void on_scene_enter(tcore::ICore* core, tcore::ISceneLayer* layer);
    void on_click_login_btn_tourist_login();
    void on_click_login_btn_qq_login();
    void on_click_login_btn_wechat_login();
    void on_click_login_btn_rand_name();
    void on_click_login_btn_confirm();

    void BuildNameEntry();
    void ShowNameEntry();

    void SendLogin();
    void OnLoginReply(const Reply& reply);
    void OnQuickLoginReply(const Reply& reply);
    void OnPlayerCreated(const Reply& reply);
    void ConnectToLoginServer();

    engine::Ref<engine::Node> m_root;
    engine::Ref<engine::TextField> m_name;
    /// Of the last login, to repeat it after a transport error.
    ePlatform m_platform = {};
    std::string m_code;
    /// From a login's request to its quick login's answer. Each quick login begins a session and ends the one before,
    /// so a second login under way, as when a reply to another request uncovered the buttons, could leave the game
    /// with the token of a session that the server has ended: its gate and battles would refuse it for good.
    bool m_loggingIn = false;
    /// Whether this visit of the screen has opened its login connection. Reconnecting is the battle module's part.
    bool m_connecting = false;
    /// The account that this visit has logged in, 0 before. A login of another one that is answered after it, as
    /// when the player chose a second way in while the first was on its way, would mix the two accounts' data.
    long long m_loggedIn = 0;
};

}  // namespace game
