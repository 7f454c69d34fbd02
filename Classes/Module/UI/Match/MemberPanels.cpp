/*
 * Keeps the latest state of each team member and draws a panel for each in the room's player list.
 * A change goes into the stored members first and then through Redraw, which rebuilds the whole
 * list, so the panels hold no state of their own. Reset only replaces the data, and nothing is
 * drawn until Show has supplied the root.
 */
#include "Module/UI/Match/MemberPanels.h"

#include "Module/Interface/IConfig.h"
#include "Module/UI/Common/Pictures.h"
#include "Module/UI/Common/Widgets.h"

namespace game {
namespace {

/// The icon of the member's skin, which for a tank's own look is the tank's. Empty when the tables know neither.
std::string TankPicture(const oMemberInfo& member) {
    const AllRoleInfo& roles = g_config->GetAllRoleInfo();
    const oSkinConfig* skin = g_config->GetAllSkinInfo().GetSkinById(member.skin_id());
    // A skin whose wearer is not in the role table counts as unknown too, and the member's tank_id
    // then decides the icon.
    if (const oRoleConfig* wearer = skin ? roles.GetRole(skin->tank_id) : nullptr) {
        return PicturePath(wearer->skin_default == skin->skin_id ? wearer->icon : skin->icon);
    }
    const oRoleConfig* role = roles.GetRole(member.tank_id());
    return TCHECK(role, "cant find role : %d", member.tank_id()) ? PicturePath(role->icon) : "";
}

}  // namespace

void MemberPanels::Reset(long long leaderId, std::vector<oMemberInfo> members) {
    m_leader = leaderId;
    m_members = std::move(members);
}

void MemberPanels::Show(engine::Node* root) {
    m_root = root;
    Redraw();
}

// True for an empty list, so a leader without team mates can start the match.
bool MemberPanels::AllReady() const {
    return std::ranges::all_of(m_members, [](const oMemberInfo& member) { return member.status() == member_ready; });
}

void MemberPanels::Update(const oMemberInfo& info) {
    if (oMemberInfo* member = FindMember(info.player_id())) *member = info;
    Redraw();
}

void MemberPanels::SetNotReady(long long playerId) {
    if (oMemberInfo* member = FindMember(playerId)) member->set_status(not_ready);
    Redraw();
}

void MemberPanels::Remove(long long playerId) {
    std::erase_if(m_members, [playerId](const oMemberInfo& member) { return member.player_id() == playerId; });
    Redraw();
}

// The result points into the vector, so it must not be kept across Reset or Remove.
oMemberInfo* MemberPanels::FindMember(long long playerId) {
    const auto found = std::ranges::find(m_members, playerId, &oMemberInfo::player_id);
    return found == m_members.end() ? nullptr : &*found;
}

void MemberPanels::Redraw() {
    // Changes can arrive before the first Show; they stay in m_members and appear with the next
    // drawing.
    if (!m_root) return;
    engine::Node* list = Find(m_root, "pnl_players/lsv_players");
    list->removeAllChildren();
    for (const oMemberInfo& member : m_members) {
        const engine::Node* panel = AddRow(list, Find(m_root, "pnl_player"));
        SetPicture(panel, "img_head", TankPicture(member));
        SetText(panel, "txt_name", member.player_name());
        ShowHeadBoard(Find<engine::ImageView>(panel, "img_head_board"), member.head_board());
        SetVisible(panel, "img_house_holder", member.player_id() == m_leader);
        SetVisible(panel, "img_ready", member.status() == member_ready);
    }
}

}  // namespace game
