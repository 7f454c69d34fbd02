/*
 * Ends a running game inside the test process and then tells what outlived it. EndTheGame stops
 * input and web requests, lets pending work finish, shuts the modules down and empties the
 * engine's caches. Leftovers is meant for afterwards: it only looks, and returns a sentence for
 * each thing it finds, so an empty list means that none of its checks struck. PublishedModules
 * supplies the names and global pointers for the module checks.
 */
#include "tests/drive/TakeDown.h"

#include "API/ICore.h"
#include "API/LaunchSettings.h"
#include "Boot/InitScene.h"
#include "Core/Events.h"
#include "Core/GameAudio.h"
#include "Core/ServiceSlot.h"
#include "Core/httper/Httper.h"
#include "Core/logger/Logger.h"
#include "Core/net/mobile/Selecter.h"
#include "Core/scene/Dialogs.h"
#include "Core/scene/Scene.h"
#include "Core/scene/WaitingOverlay.h"
#include "Core/timer/TimerMgr.h"
#include "Module/Interface/IActivity.h"
#include "Module/Interface/IAim.h"
#include "Module/Interface/IBuff.h"
#include "Module/Interface/IBullet.h"
#include "Module/Interface/ICamera.h"
#include "Module/Interface/IChat.h"
#include "Module/Interface/IComponent.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IConnection.h"
#include "Module/Interface/IControl.h"
#include "Module/Interface/IDCCenter.h"
#include "Module/Interface/IFacebookSDK.h"
#include "Module/Interface/IFsm.h"
#include "Module/Interface/IGame.h"
#include "Module/Interface/IGameData.h"
#include "Module/Interface/IGoogleSDK.h"
#include "Module/Interface/ILDB.h"
#include "Module/Interface/IMap.h"
#include "Module/Interface/IMatrix.h"
#include "Module/Interface/IMinimap.h"
#include "Module/Interface/IMove.h"
#include "Module/Interface/INovice.h"
#include "Module/Interface/INoviceBattle.h"
#include "Module/Interface/IOther.h"
#include "Module/Interface/IPhone.h"
#include "Module/Interface/IProp.h"
#include "Module/Interface/IRank.h"
#include "Module/Interface/IResource.h"
#include "Module/Interface/IShader.h"
#include "Module/Interface/ISkill.h"
#include "Module/Interface/IStoreManager.h"
#include "Module/Interface/ITDSDK.h"
#include "Module/Interface/ITeach.h"
#include "Module/Interface/IUI.h"
#include "Module/Interface/IUIBoss.h"
#include "Module/Interface/IUIBosswar.h"
#include "Module/Interface/IUIChaosWar.h"
#include "Module/Interface/IUIChip.h"
#include "Module/Interface/IUIDataCount.h"
#include "Module/Interface/IUIExpedition.h"
#include "Module/Interface/IUIExpeditionwar.h"
#include "Module/Interface/IUIFriend.h"
#include "Module/Interface/IUIInvite.h"
#include "Module/Interface/IUILogin.h"
#include "Module/Interface/IUIMain.h"
#include "Module/Interface/IUIMatch.h"
#include "Module/Interface/IUIPlot.h"
#include "Module/Interface/IUIPlotwar.h"
#include "Module/Interface/IUIStore.h"
#include "Module/Interface/IUITanks.h"
#include "Module/Interface/IUITeamwar.h"
#include "Module/Interface/IYayaSDK.h"
#include "ModuleInit.h"
#include "engine/audio/Audio.h"
#include "engine/base/MainThread.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParsedFiles.h"
#include "tests/support/PendingWork.h"

namespace drive {

bool EndTheGame() {
    engine::input().reset();
    // Both web layers are stopped before the wait for pending work below. Exists is asked first,
    // so the instance is fetched only when there is one.
    engine::http().reset();
    if (tcore::Httper::Exists()) tcore::Httper::GetInstance()->Shutdown();
    // Has to come before the modules are shut down, so that work which finishes here still finds
    // them in place. The result is kept and returned at the end: the rest is taken down even when
    // the work did not finish.
    const bool finished = test::FinishPendingWork();
    game::ModuleShutdown();
    InitScene::shutdown();
    // The settings are global and would otherwise carry over into the next game started in the
    // same process.
    tcore::GetLaunchSettings() = {};
    // The engine's sounds, textures and parsed files go last, after the modules and the start
    // scene that may have used them.
    engine::audio().reset();
    engine::textures().reset();
    engine::forgetParsedFiles();
    return finished;
}

std::vector<std::string> Leftovers() {
    std::vector<std::string> left;
    const auto note = [&left](bool there, std::string what) {
        if (there) left.push_back(std::move(what));
    };
    // A module is looked for in two places, its global pointer and the core's register, because
    // either can be cleared without the other. If Map stayed in both, the list would hold "Map is
    // still published" and "Map is still registered".
    for (const auto& [name, published] : PublishedModules()) {
        note(published, name + " is still published");
        note(tcore::GetCore()->FindModule(name), name + " is still registered");
    }
    // This one has no entry in PublishedModules, so it is asked for by name and only in the
    // register.
    note(tcore::GetCore()->FindModule("UIInit"), "UIInit is still registered");
    note(tcore::Events::Registrations() > 0,
         std::to_string(tcore::Events::Registrations()) + " event handlers are still registered");
    // Looks into the slot itself, which may be empty. Each live timer gets an entry of its own,
    // with the file and line that started it, so that its owner can be found.
    if (const auto& timers = tcore::ServiceSlot<tcore::TimerMgr>()) {
        for (const auto& timer : timers->LiveTimers()) {
            left.push_back("a timer started at " + std::string(timer.file) + ":" + std::to_string(timer.line) +
                           " still runs");
        }
    }
    note(tcore::Selecter::Connections() > 0, "connections are still open");
    note(tcore::Httper::Exists(), "the web service still runs");
    note(tcore::Logger::Exists(), "the logger still runs");
    note(tcore::ServiceSlot<tcore::Scene>() != nullptr, "scene registrations are still kept");
    note(tcore::ServiceSlot<tcore::WaitingOverlay>() != nullptr, "the waiting overlay is still kept");
    note(tcore::ServiceSlot<tcore::Dialogs>() != nullptr, "the dialogs are still kept");
    note(tcore::ServiceSlot<tcore::GameAudio>() != nullptr, "sounds are still kept");
    note(engine::director().runningScene(), "a scene still runs");
    // Counts again at the time of this call, independently of what EndTheGame returned.
    note(engine::PendingWork::count() > 0, "work on other threads is still under way");
    return left;
}

// Reads the globals at the moment of the call, so a list taken before the shutdown says nothing
// about the state after it. Null pointers stay in the list. The names are also the keys for
// FindModule and must match the registered ones, even where the variable is spelled differently,
// as with "UITanks" and g_uitank. A module without a row here escapes both checks in the loop of
// Leftovers. Turning each pointer into an IModule* needs the full interface type, hence the many
// includes.
std::vector<std::pair<std::string, IModule*>> PublishedModules() {
    return {{"Activity", g_activity},
            {"Aim", g_aim},
            {"Buff", g_buff},
            {"Bullet", g_bullet},
            {"Camera", g_camera},
            {"Chat", g_chat},
            {"Component", g_component},
            {"Config", g_config},
            {"Connection", g_connection},
            {"Control", g_control},
            {"DCCenter", g_dccenter},
            {"FacebookSDK", g_fbsdk},
            {"Fsm", g_fsm},
            {"Game", g_game},
            {"GameData", g_gamedata},
            {"GoogleSDK", g_google},
            {"LDB", g_ldb},
            {"Map", g_map},
            {"Matrix", g_matrix},
            {"Minimap", g_minimap},
            {"Move", g_move},
            {"Novice", g_novice},
            {"NoviceBattle", g_novicebattle},
            {"Other", g_other},
            {"Phone", g_phone},
            {"Prop", g_prop},
            {"Rank", g_rank},
            {"Resource", g_resource},
            {"Shader", g_shader},
            {"Skill", g_skill},
            {"StoreManager", g_storemgr},
            {"TDSDK", g_tdsdk},
            {"Teach", g_teach},
            {"UI", g_ui},
            {"UIBoss", g_uiboss},
            {"UIBosswar", g_uibosswar},
            {"UIChaosWar", g_uichaoswar},
            {"UIChip", g_uichip},
            {"UIDataCount", g_uidatacount},
            {"UIExpedition", g_uiexpedition},
            {"UIExpeditionwar", g_uiexpeditionwar},
            {"UIFriend", g_uifriend},
            {"UIInvite", g_uiinvite},
            {"UILogin", g_uilogin},
            {"UIMain", g_uimain},
            {"UIMatch", g_uimatch},
            {"UIPlot", g_uiplot},
            {"UIPlotwar", g_uiplotwar},
            {"UIStore", g_uistore},
            {"UITanks", g_uitank},
            {"UITeamwar", g_uiteamwar},
            {"YayaSDK", g_yayasdk}};
}

}  // namespace drive
