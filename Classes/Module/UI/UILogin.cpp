/*
 * Takes a player from the login buttons to the connection with the login server. A button or a
 * provider's answer gives a code, which the first web request exchanges for an account and a login
 * token; the quick login then turns these into a session token and the player's data. An account
 * without a player is first asked for a name. Both ways end by storing the player, connecting and
 * announcing the login. The flags m_loggingIn and m_connecting keep a second login from starting
 * meanwhile, and m_loggedIn holds the account that has gone in.
 */
#include "Module/UI/UILogin.h"

#include <utility>

#include "Boot/CheckUpdate.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IConnection.h"
#include "Module/Interface/IFacebookSDK.h"
#include "Module/Interface/IGameData.h"
#include "Module/Interface/IGoogleSDK.h"
#include "Module/Interface/IPhone.h"
#include "Module/Interface/IResource.h"
#include "Module/Interface/ITDSDK.h"
#include "Module/UI/Common/Notices.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Texts.h"
#include "Module/UI/Common/Widgets.h"
#include "Proto/Framework.pb.h"
#include "Public/Random.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

constexpr const char* kScene = "login";

// Each number ties a web request to the reply handler that Launch registers for it.
enum Request { kLogin = 2, kQuickLogin = 3, kCreatePlayer = 4 };

// OnPlayerCreated does not treat this code as a refusal but logs in again.
constexpr int kAccountExisted = 4;
constexpr Refusal kCreatePlayerRefusals[] = {kTokenError,
                                             {kAccountExisted, "Account existed"},
                                             {5, "Name existed"},
                                             {34, "This name is against the rules, please input again"},
                                             {44, "Name too long"}};

/// The "res" of a quick login whose account has no player yet.
constexpr int kNeedsPlayer = 1;

constexpr int kBackdropZ = 200;
constexpr int kControlsZ = 2500;
constexpr engine::Size kBackdropSize{1920, 1080};

// A player as read from a reply, kept apart from the account data until it is known to be
// complete.
struct Player {
    std::string name;
    int gold;
    int diamond;
    int level;
    int exp;
    long long endTime;
    long long createTime;
    std::string headUrl;
    int lastTankId;
    int headBoard;
};

std::optional<Player> ReadPlayer(const JsonNode& value) {
    JsonFields fields(value);
    // The fields are read while the argument is being built, so by the time IfComplete decides,
    // each has been tried. The picture's address bypasses this check: a player without one is
    // still complete and gets an empty address.
    return fields.IfComplete(Player{.name = fields.Text("name"),
                                    .gold = fields.TextInt("gold"),
                                    .diamond = fields.TextInt("diamond"),
                                    .level = fields.TextInt("level"),
                                    .exp = fields.TextInt("exp"),
                                    .endTime = fields.TextInt64("endtime"),
                                    .createTime = fields.TextInt64("createtime"),
                                    .headUrl = value["headimgurl"].Text().value_or(""),
                                    .lastTankId = fields.TextInt("last_tank_id"),
                                    .headBoard = fields.TextInt("head_board")});
}

/// False when the player's last tank is not in the tables; the selected skin then stays as it was.
bool StorePlayer(const Player& stored) {
    AccountInfo& account = g_gamedata->GetAccountInfo();
    account.name = stored.name.c_str();
    account.gold = stored.gold;
    account.diamond = stored.diamond;
    account.level = stored.level;
    account.exp = stored.exp;
    account.endtime = stored.endTime;
    account.createtime = stored.createTime;
    account.headimgurl = stored.headUrl;
    account.last_tank_id = stored.lastTankId;
    account.head_board = stored.headBoard;

    SelectedTankInfo& selected = g_gamedata->GetSelectedTankInfo();
    selected.tank_id = stored.lastTankId;
    const oRoleConfig* role = g_config->GetAllRoleInfo().GetRole(stored.lastTankId);
    // The server names only the tank, so the skin is the tank's default.
    if (role) selected.skin_id = role->skin_default;
    return role != nullptr;
}

void ShowBackdrop(tcore::ISceneLayer* layer) {
    const engine::Ref<ISpine> backdrop = g_resource->LoadSpine("spine/ui/login");
    // The login works without its backdrop, so a failed load only leaves it out.
    if (!TCHECK(backdrop)) return;
    const engine::Size window = engine::windowSize();
    backdrop->LoadAction("default", true, true);
    backdrop->setPosition(window.centre());
    // The scale has to fill the window. At 1280 x 720 the width gives 1280 / 1920 = 0.67, which
    // fits exactly. On an iPad of 1024 x 768 the width would leave the picture only 576 high, so
    // the height is used: 768 / 1080 = 0.71, about 1365 wide, with the sides cut off.
    backdrop->setScale(g_core->GetCSBRoot() == "ipad/" ? window.height / kBackdropSize.height
                                                       : window.width / kBackdropSize.width);
    layer->addChild(backdrop, kBackdropZ);
}

void ShowServer(const engine::Node* row, const oHostInfo& server) {
    SetText(row, "txt_name", server.name);
    SetText(row, "txt_ip", server.ip);
    SetText(row, "txt_port", server.port);
}

void ChooseServer(const engine::Node* chosenRow, const oHostInfo& server) {
    ShowServer(chosenRow, server);
    // ConnectToLoginServer reads the address from here, so a choice counts only if it is made
    // before the connection.
    g_gamedata->SetHostIP(server.ip);
    g_gamedata->SetHostPort(server.port);
}

/// The chooser is kept from players, who therefore all get the first server of the list.
void BuildServerChooser(tcore::ISceneLayer* layer) {
    const engine::Ref<engine::Node> chooser = LoadLayout("chooseserver");
    chooser->setAnchor({0, 0.5f});
    chooser->setPosition({0, engine::windowSize().height / 2});
    layer->addChild(chooser, kControlsZ);

    // This button shows the current choice and is also the pattern from which the rows are copied.
    const engine::Ref<engine::Widget> chosenRow = Find<engine::Widget>(chooser, "btn_selected");
    const std::vector<oHostInfo>& servers = CheckUpdate::getInstance()->getHostInfo();
    // With an empty list, the host address that is already set stays in force.
    if (!servers.empty()) ChooseServer(chosenRow, servers.front());
    for (const oHostInfo& server : servers) {
        const auto row = engine::cloneOf(*chosenRow);
        ShowServer(row, server);
        Find(chooser, "lsv_list")->addChild(row);
        // The handler has its own copy of the server, so it does not depend on the list after this
        // function returns.
        OnRelease(row, [chosenRow, server] { ChooseServer(chosenRow, server); });
    }
    chooser->setVisible(false);
}

}  // namespace

bool UILogin::Initialize(tcore::ICore*) {
    g_uilogin = this;
    return true;
}

bool UILogin::Launch(tcore::ICore*) {
    RegisterScene(kScene, HANDLER(UILogin::on_scene_init), HANDLER(UILogin::on_scene_enter));
    RegisterReply(kLogin, HANDLER(UILogin::OnLoginReply), [this] { SendLogin(); });
    // Unlike its neighbours, this function sends nothing again. It clears the flag, so that
    // LoginWith accepts a new attempt.
    RegisterReply(kQuickLogin, HANDLER(UILogin::OnQuickLoginReply), [this] { m_loggingIn = false; });
    RegisterReply(kCreatePlayer, HANDLER(UILogin::OnPlayerCreated), [this] { on_click_login_btn_confirm(); });
    return true;
}

void UILogin::on_scene_init(tcore::ICore*, tcore::ISceneLayer* layer) {
    // Set before the name entry is built, which looks for its panel under this root.
    m_root = layer->GetUIRoot();
    m_root->setLocalZ(kControlsZ);
    PlayLobbyMusic();
    BuildNameEntry();
    ShowBackdrop(layer);
    BuildServerChooser(layer);

    BindButton(layer, "btn_qq_login", HANDLER(UILogin::on_click_login_btn_qq_login));
    BindButton(layer, "btn_tourist_login", HANDLER(UILogin::on_click_login_btn_tourist_login));
    BindButton(layer, "btn_wechat_login", HANDLER(UILogin::on_click_login_btn_wechat_login));
}

void UILogin::on_click_login_btn_tourist_login() {
    // A guest needs no provider: the device's identifier serves as the code, and the request goes
    // out at once.
    LoginWith(ePlatform_Default, g_phone->GetIDFA());
}

// The button keeps its name from the layout, but on_scene_enter labels it "Google", and that is
// where it signs in.
void UILogin::on_click_login_btn_qq_login() {
    g_google->SignIn();
}

void UILogin::on_click_login_btn_wechat_login() {
    g_fbsdk->TWLogin();
}

void UILogin::on_scene_enter(tcore::ICore*, tcore::ISceneLayer*) {
    // A player can return here by switching accounts, so whatever the last login left behind is
    // cleared. Otherwise LoginWith would refuse to start, and the reply for a different account
    // would be dropped.
    m_loggingIn = false;
    m_connecting = false;
    m_loggedIn = 0;
    SetText(m_root, "pnl_btn/btn_qq_login/txt", "Google");
    SetVisible(m_root, "pnl_btn/btn_wechat_login", false);
    TrackScene();
}

void UILogin::BuildNameEntry() {
    engine::Node* panel = Find(m_root, "pnl_input_name");
    // Stays hidden until a quick login finds that the account has no player.
    panel->setVisible(false);
    OnRelease(panel, "btn_confirm", [this] { on_click_login_btn_confirm(); });
    OnRelease(panel, "btn_rand_name", [this] { on_click_login_btn_rand_name(); });

    engine::Node* area = Find(panel, "pnl_name_input");
    m_name = engine::make<engine::TextField>(area->size(), engine::Lettering{.fontSize = 32, .color = {152, 152, 255}});
    m_name->setPlaceholder("Please input your name");
    m_name->setAnchor({0, 0.5f});
    m_name->setPosition({0, area->size().height / 2});
    area->addChild(m_name);
}

void UILogin::ShowNameEntry() {
    SetVisible(m_root, "pnl_input_name", true);
    // The login buttons go, so that no other login is begun while a name is being entered.
    for (const char* button : {"btn_qq_login", "btn_wechat_login", "btn_tourist_login"}) {
        SetVisible(Find(m_root, "pnl_btn"), button, false);
    }
}

void UILogin::on_click_login_btn_rand_name() {
    const AllPlayerName& names = g_config->GetAllPlayerNameInfo();
    // Ids are taken to run from 1, so with 200 names the draw is from 1 to 200. The two halves are
    // drawn separately and may come from different entries.
    const oNameConfig* first = names.GetPlayerName(tools::RandomBelow(static_cast<int>(names.size())) + 1);
    const oNameConfig* last = names.GetPlayerName(tools::RandomBelow(static_cast<int>(names.size())) + 1);
    if (TCHECK(first && last)) m_name->setText(first->first_name + last->last_name);
}

void UILogin::on_click_login_btn_confirm() {
    // An empty name is not sent; the entry simply stays open.
    if (m_name->text().empty()) return;
    WebRequest(kCreatePlayer, "/tank/account/createplayer", this)
        .Account()
        .Token()
        .Param("name", m_name->text())
        .Send("Requesting for creating a new user");
}

void UILogin::onTWLoginResponse(bool ok, const char* code) {
    if (ok) LoginWith(ePlatform_Twitter, code);
}

void UILogin::onFBLoginResponse(bool ok, const char* code) {
    if (ok) LoginWith(ePlatform_Facebook, code);
}

void UILogin::LoginWith(ePlatform platform, const std::string& code) {
    // One login at a time: a second press, or a provider's answer during a login, is dropped and
    // does not replace the code in use.
    if (m_loggingIn || m_connecting) return;
    m_loggingIn = true;
    // Kept as members because SendLogin may have to repeat the request, and OnPlayerCreated may
    // have to log in afresh with the same code.
    m_platform = platform;
    m_code = code;
    SendLogin();
}

void UILogin::SendLogin() {
    WebRequest(kLogin, "/tank/account/login", this)
        .Param("code", m_code)
        .Param("platform", m_platform)
        .Send("Requesting for log-in information");
}

void UILogin::OnLoginReply(const Reply& reply) {
    // A provider may answer after the player has gone in as a guest, and must not swap the account under him.
    if (!InScene(kScene)) return;
    const auto account = reply.Value()["account"];
    const auto token = reply.Value()["login_token"].Text();
    if (!reply.Succeeded() || !account.Text() || !token) {
        // Without this, LoginWith would turn away the retry that the alert asks for.
        m_loggingIn = false;
        return ShowAlert("error", "login error, please retry");
    }

    // Saved as soon as the first step succeeds, before the outcome of the second is known.
    engine::settings().setText(kAccountSetting, *account.Text());
    engine::settings().setSecret(kLoginTokenSetting, *token);
    // To the player the two requests are one wait.
    WebRequest(kQuickLogin, "/tank/account/quicklogin", this)
        .Param("account", *account.TextInt64())
        .Param("login_token", *token)
        .Send("Requesting for log-in information");
}

void UILogin::OnQuickLoginReply(const Reply& reply) {
    if (!InScene(kScene)) return;
    // Cleared before the reply is judged, so a bad one does not block the next attempt.
    m_loggingIn = false;
    JsonFields fields(reply.Value());
    const int result = fields.TextInt("res");
    const std::string token = fields.Text("token");
    const long long id = fields.TextInt64("account");
    // The token goes to the game servers in a message, and no server could read one that is not UTF-8: the gate would
    // be asked again and again with it.
    if (!reply.Succeeded() || !fields.Complete() || !IsUtf8(token)) return;
    // Once an account has gone in, a late reply for another one is dropped. After 7 has gone in, a
    // reply for 9 changes nothing, while a second reply for 7 still renews the token.
    if (m_loggedIn != 0 && id != m_loggedIn) return;

    AccountInfo& account = g_gamedata->GetAccountInfo();
    // Stored before the test for a missing player, because the request that creates one has to
    // identify itself by account and token.
    account.token = token.c_str();
    account.account = id;
    if (result == kNeedsPlayer) return ShowNameEntry();

    const auto known = ReadPlayer(reply.Value());
    if (!known) return;
    // An unknown last tank does not stop the login, so the result is not looked at.
    StorePlayer(*known);
    m_loggedIn = id;
    ConnectToLoginServer();
    g_core->PushEvent(EVENT_LOGIN_SUCCESS);
    g_tdsdk->Login(account.account, account.name.c_str(), account.level);
}

// Connects at most once for each visit to the login scene; on_scene_enter allows it again.
void UILogin::ConnectToLoginServer() {
    // A login that was repeated, as after a reply that came too late, answers twice. The second reply's token has
    // replaced the first and is the one the gate will be given, but a second login connection would name a second
    // gate and take the first one's place.
    if (std::exchange(m_connecting, true)) return;
    CurrentLayer()->Loading("Network is connecting now");
    g_connection->Connect(g_gamedata->GetHostIP().c_str(), g_gamedata->GetHostPort(), eSession_Login);
}

void UILogin::OnPlayerCreated(const Reply& reply) {
    // A repeated request finds the player that the first one made, whose reply was lost: he is fetched by logging in.
    if (reply.Code() == kAccountExisted) return LoginWith(m_platform, m_code);
    if (!reply.Succeeded()) return ShowRefusal("Create a user", kCreatePlayerRefusals, reply);
    const auto created = ReadPlayer(reply.Value());
    if (!created) return;

    AccountInfo& account = g_gamedata->GetAccountInfo();
    // If the reply names no account, the one stored by the quick login stays.
    account.account = reply.Value()["account"].TextInt64().value_or(account.account);
    // A tank missing from the tables is reported, but the login goes on.
    TCHECK(StorePlayer(*created), "cant find role : %d", created->lastTankId);
    // From here on, quick login replies for a different account are ignored.
    m_loggedIn = account.account;
    ConnectToLoginServer();
    g_tdsdk->Register(account.name.c_str(), account.account);
    g_tdsdk->Login(account.account, account.name.c_str(), account.level);
    g_core->PushEvent(EVENT_LOGIN_SUCCESS);
}

}  // namespace game
