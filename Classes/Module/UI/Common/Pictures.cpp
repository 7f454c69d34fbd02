/*
 * Finds the pictures, portraits and voices of players and tanks by their ids and puts them into
 * nodes that the caller supplies. Ids are looked up in the config tables, and the resource ids
 * found there lead to textures or spines. ShowTankHead reads a battle object's attributes and
 * hands them to the two head functions, which also work alone.
 */
#include "Module/UI/Common/Pictures.h"

#include "API/ICore.h"
#include "Module/Common/BattleObjects.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IResource.h"
#include "Module/Interface/IUI.h"
#include "Module/UI/Common/Widgets.h"
#include "Proto/Common.pb.h"
#include "engine/io/Files.h"

namespace game {
namespace {

// Marks the portrait among the holder's children, so that the next ShowPortrait removes that one
// and spares the rest.
constexpr const char* kPortraitName = "vertical_drawing";

struct StatusLook {
    eFriendStatus status;
    const char* text;
    engine::Color color;
};

constexpr StatusLook kStatusLooks[] = {
    {offline, "Not on-line", {255, 255, 255}},
    {in_game, "In game", {255, 0, 0}},
    {online, "On-line", {84, 254, 124}},
};

}  // namespace

std::string PicturePath(int resourceId) {
    return g_resource->GetResourceTexturePath(resourceId);
}

std::string RankPicture(const oRankConfig& rank) {
    return "ui/rank/" + rank.icon + ".png";
}

// The holder is emptied first, and AddCentred passes over a null icon, so a failed creation leaves
// the holder empty.
void ShowHeadIcon(engine::Node* holder, const std::string& url, int tankId) {
    holder->removeAllChildren();
    AddCentred(holder, g_ui->CreateIcon(url, tankId, holder->size()));
}

void ShowHeadBoard(engine::ImageView* image, int headBoardId) {
    const oHeadboardConfig* board = g_config->GetAllHeadboardConfig().GetHeadboardConfig(headBoardId);
    if (TCHECK(board, "cant find head board : %d", headBoardId)) image->setPicture(PicturePath(board->res));
}

void ShowTankHead(engine::Node* holder, engine::ImageView* board, const IObject* tank) {
    ShowHeadIcon(holder, tank->GetAttrString(dc::player::img_url), tank->GetAttrInt(dc::player::use_tank_id));
    // An id of 0 means no frame; looking it up regardless would end in a failed check.
    if (const int headBoard = tank->GetAttrInt(dc::player::head_board)) ShowHeadBoard(board, headBoard);
}

ISpine* ShowPortrait(engine::Node* holder, int tankId, int skinId) {
    // The old portrait goes before the lookups, so an unknown tank leaves none standing. A caller
    // that kept the earlier pointer must drop it.
    if (engine::Node* old = holder->child(kPortraitName)) old->removeFromParent();
    const oRoleConfig* role = g_config->GetAllRoleInfo().GetRole(tankId);
    ISpine* portrait = role ? g_resource->Load(role->resource).Spine() : nullptr;
    if (!portrait) return nullptr;

    holder->addChild(portrait);
    const oSkinConfig* skin = g_config->GetAllSkinInfo().GetSkinById(skinId);
    if (TCHECK(skin, "cant find skin : %d", skinId)) portrait->LoadSkin(skin->skin_name);
    portrait->LoadAction("default", true, true);
    // Half the width and no height: in a holder 400 wide the portrait stands at (200, 0).
    portrait->setPosition({holder->size().width / 2, 0});
    portrait->setName(kPortraitName);
    return portrait;
}

void PlayTankVoice(int tankId) {
    const oRoleConfig* role = g_config->GetAllRoleInfo().GetRole(tankId);
    if (!TCHECK(role, "cant find role : %d", tankId)) return;
    g_ui->play_effect_can_stop_last(g_core, engine::files().fullPath("audio/" + role->voice).c_str(), true);
}

bool PlayerStatusDisplay(engine::Text* text, eFriendStatus status) {
    const StatusLook* look = std::ranges::find(kStatusLooks, status, &StatusLook::status);
    if (look == std::end(kStatusLooks)) return false;
    text->setText(look->text);
    text->setTextColor(look->color);
    return true;
}

}  // namespace game
