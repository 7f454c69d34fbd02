#include "ModuleInit.h"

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

/// The core launches the modules in the order of their names, whatever the order they are made in.
template <class Module>
void Create(const char* name) {
    IModule* module = new Module();
    module->SetName(name);
    g_core->PushModule(module);
}

}  // namespace

bool ModuleInit() {
    g_core = tcore::GetCore();
    Create<DCCenter>("DCCenter");
    Create<Phone>("Phone");
    Create<Game>("Game");
    Create<GameData>("GameData");
    Create<Map>("Map");
    Create<Connection>("Connection");
    Create<Fsm>("Fsm");
    Create<Control>("Control");
    Create<Move>("Move");
    Create<Config>("Config");
    Create<Resource>("Resource");
    Create<Bullet>("Bullet");
    Create<Skill>("Skill");
    Create<Buff>("Buff");
    Create<Component>("Component");
    Create<Shader>("Shader");
    Create<Aim>("Aim");
    Create<Matrix>("Matrix");
    Create<YayaSDK>("YayaSDK");
    Create<FacebookSDK>("FacebookSDK");
    Create<GoogleSDK>("GoogleSDK");
    Create<StoreManager>("StoreManager");
    Create<TDSDK>("TDSDK");
    Create<Rank>("Rank");
    Create<Novice>("Novice");
    Create<NoviceBattle>("NoviceBattle");
    Create<Prop>("Prop");
    Create<Minimap>("Minimap");
    Create<Camera>("Camera");
    Create<Chat>("Chat");
    Create<Other>("Other");
    Create<LDB>("LDB");
    Create<Teach>("Teach");
    Create<Activity>("Activity");
    Create<UI>("UI");
    Create<UIInit>("UIInit");
    Create<UILogin>("UILogin");
    Create<UIMain>("UIMain");
    Create<UITanks>("UITanks");
    Create<UIStore>("UIStore");
    Create<UIMatch>("UIMatch");
    Create<UIChaosWar>("UIChaosWar");
    Create<UIDataCount>("UIDataCount");
    Create<UIChip>("UIChip");
    Create<UIFriend>("UIFriend");
    Create<UIInvite>("UIInvite");
    Create<UIBoss>("UIBoss");
    Create<UIPlot>("UIPlot");
    Create<UIBosswar>("UIBosswar");
    Create<UIPlotwar>("UIPlotwar");
    Create<UITeamwar>("UITeamwar");
    Create<UIExpedition>("UIExpedition");
    Create<UIExpeditionwar>("UIExpeditionwar");
    return g_core->Launch();
}

}  // namespace game
