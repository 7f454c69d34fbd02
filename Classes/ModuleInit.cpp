#include "ModuleInit.h"

#include <typeinfo>
#include <vector>

#include "API/ICore.h"
#include "Module/Aim/Aim.h"
#include "Module/Buff/Buff.h"
#include "Module/Bullet/Bullet.h"
#include "Module/Camera/Camera.h"
#include "Module/Chat/Chat.h"
#include "Module/Component/Component.h"
#include "Module/Config/Config.h"
#include "Module/Connection/Connection.h"
#include "Module/Control/Control.h"
#include "Module/DCCenter/DCCenter.h"
#include "Module/Fsm/Fsm.h"
#include "Module/Game/Game.h"
#include "Module/GameData/GameData.h"
#include "Module/LDB/LDB.h"
#include "Module/Map/Map.h"
#include "Module/Matrix/Matrix.h"
#include "Module/Minimap/Minimap.h"
#include "Module/Move/Move.h"
#include "Module/Novice/Novice.h"
#include "Module/NoviceBattle/NoviceBattle.h"
#include "Module/Prop/Prop.h"
#include "Module/Rank/Rank.h"
#include "Module/Resource/Resource.h"
#include "Module/Resource/Shader.h"
#include "Module/SDK/FacebookSDK.h"
#include "Module/SDK/GoogleSDK.h"
#include "Module/SDK/Other.h"
#include "Module/SDK/Phone.h"
#include "Module/SDK/StoreManager.h"
#include "Module/SDK/TDSDK.h"
#include "Module/SDK/YayaSDK.h"
#include "Module/Skill/Skill.h"
#include "Module/Teach/Teach.h"
#include "Module/UI/Activity/Activity.h"
#include "Module/UI/Chip/UIChip.h"
#include "Module/UI/Friend/UIFriend.h"
#include "Module/UI/Invite/UIInvite.h"
#include "Module/UI/Main/UIMain.h"
#include "Module/UI/Match/UIMatch.h"
#include "Module/UI/Modes/UIBoss.h"
#include "Module/UI/Modes/UIExpedition.h"
#include "Module/UI/Modes/UIPlot.h"
#include "Module/UI/Results/UIDataCount.h"
#include "Module/UI/Store/UIStore.h"
#include "Module/UI/Tanks/UITanks.h"
#include "Module/UI/Toolkit/UI.h"
#include "Module/UI/UIInit.h"
#include "Module/UI/UILogin.h"
#include "Module/UI/War/UIBosswar.h"
#include "Module/UI/War/UIChaosWar.h"
#include "Module/UI/War/UIExpeditionwar.h"
#include "Module/UI/War/UIPlotwar.h"
#include "Module/UI/War/UITeamwar.h"

namespace game {
namespace {

template <class Module>
IModule* Make() {
    return new Module();
}

template <class Module>
bool IsMade(const IModule& module) {
    return typeid(module) == typeid(Module);
}

struct ModuleKind {
    const char* name;
    IModule* (*make)();
    /// Whether a module of that name is one that `make` made, rather than one that someone else pushed.
    bool (*isMade)(const IModule&);
};

/// In the order they are made. The core launches them in the order of their names.
constexpr ModuleKind kModules[] = {
    {"DCCenter", Make<DCCenter>, IsMade<DCCenter>},
    {"Phone", Make<Phone>, IsMade<Phone>},
    {"Game", Make<Game>, IsMade<Game>},
    {"GameData", Make<GameData>, IsMade<GameData>},
    {"Map", Make<Map>, IsMade<Map>},
    {"Connection", Make<Connection>, IsMade<Connection>},
    {"Fsm", Make<Fsm>, IsMade<Fsm>},
    {"Control", Make<Control>, IsMade<Control>},
    {"Move", Make<Move>, IsMade<Move>},
    {"Config", Make<Config>, IsMade<Config>},
    {"Resource", Make<Resource>, IsMade<Resource>},
    {"Bullet", Make<Bullet>, IsMade<Bullet>},
    {"Skill", Make<Skill>, IsMade<Skill>},
    {"Buff", Make<Buff>, IsMade<Buff>},
    {"Component", Make<Component>, IsMade<Component>},
    {"Shader", Make<Shader>, IsMade<Shader>},
    {"Aim", Make<Aim>, IsMade<Aim>},
    {"Matrix", Make<Matrix>, IsMade<Matrix>},
    {"YayaSDK", Make<YayaSDK>, IsMade<YayaSDK>},
    {"FacebookSDK", Make<FacebookSDK>, IsMade<FacebookSDK>},
    {"GoogleSDK", Make<GoogleSDK>, IsMade<GoogleSDK>},
    {"StoreManager", Make<StoreManager>, IsMade<StoreManager>},
    {"TDSDK", Make<TDSDK>, IsMade<TDSDK>},
    {"Rank", Make<Rank>, IsMade<Rank>},
    {"Novice", Make<Novice>, IsMade<Novice>},
    {"NoviceBattle", Make<NoviceBattle>, IsMade<NoviceBattle>},
    {"Prop", Make<Prop>, IsMade<Prop>},
    {"Minimap", Make<Minimap>, IsMade<Minimap>},
    {"Camera", Make<Camera>, IsMade<Camera>},
    {"Chat", Make<Chat>, IsMade<Chat>},
    {"Other", Make<Other>, IsMade<Other>},
    {"LDB", Make<LDB>, IsMade<LDB>},
    {"Teach", Make<Teach>, IsMade<Teach>},
    {"Activity", Make<Activity>, IsMade<Activity>},
    {"UI", Make<UI>, IsMade<UI>},
    {"UIInit", Make<UIInit>, IsMade<UIInit>},
    {"UILogin", Make<UILogin>, IsMade<UILogin>},
    {"UIMain", Make<UIMain>, IsMade<UIMain>},
    {"UITanks", Make<UITanks>, IsMade<UITanks>},
    {"UIStore", Make<UIStore>, IsMade<UIStore>},
    {"UIMatch", Make<UIMatch>, IsMade<UIMatch>},
    {"UIChaosWar", Make<UIChaosWar>, IsMade<UIChaosWar>},
    {"UIDataCount", Make<UIDataCount>, IsMade<UIDataCount>},
    {"UIChip", Make<UIChip>, IsMade<UIChip>},
    {"UIFriend", Make<UIFriend>, IsMade<UIFriend>},
    {"UIInvite", Make<UIInvite>, IsMade<UIInvite>},
    {"UIBoss", Make<UIBoss>, IsMade<UIBoss>},
    {"UIPlot", Make<UIPlot>, IsMade<UIPlot>},
    {"UIBosswar", Make<UIBosswar>, IsMade<UIBosswar>},
    {"UIPlotwar", Make<UIPlotwar>, IsMade<UIPlotwar>},
    {"UITeamwar", Make<UITeamwar>, IsMade<UITeamwar>},
    {"UIExpedition", Make<UIExpedition>, IsMade<UIExpedition>},
    {"UIExpeditionwar", Make<UIExpeditionwar>, IsMade<UIExpeditionwar>},
};

template <class... Global>
void Clear(Global&... globals) {
    ((globals = nullptr), ...);
}

}  // namespace

bool ModuleInit() {
    g_core = tcore::GetCore();
    for (const auto& [name, make, isMade] : kModules) {
        IModule* module = make();
        module->SetName(name);
        g_core->PushModule(module);
    }
    return g_core->Launch();
}

void ModuleShutdown() {
    tcore::ICore* core = tcore::GetCore();
    std::vector<IModule*> made;
    for (const ModuleKind& kind : kModules) {
        IModule* module = core->FindModule(kind.name);
        if (module && kind.isMade(*module)) made.push_back(module);
    }
    core->Shutdown();
    for (IModule* module : made) delete module;
    Clear(g_activity, g_aim, g_buff, g_bullet, g_camera, g_chat, g_component, g_config, g_connection, g_control,
          g_dccenter, g_fbsdk, g_fsm, g_game, g_gamedata, g_google, g_ldb, g_map, g_matrix, g_minimap, g_move, g_novice,
          g_novicebattle, g_other, g_phone, g_prop, g_rank, g_resource, g_shader, g_skill, g_storemgr, g_tdsdk, g_teach,
          g_ui, g_uiboss, g_uibosswar, g_uichaoswar, g_uichip, g_uidatacount, g_uiexpedition, g_uiexpeditionwar,
          g_uifriend, g_uiinvite, g_uilogin, g_uimain, g_uimatch, g_uiplot, g_uiplotwar, g_uistore, g_uitank,
          g_uiteamwar, g_yayasdk);
    Clear(g_setup, g_pnl_reborn, g_pnl_rank, g_pnl_boss_info, g_pnl_plot_target, g_boss_hp, g_exp_bar);
}

}  // namespace game
