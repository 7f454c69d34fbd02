#pragma once

#include <string>

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

class IObject;
class ISpine;
struct oRankConfig;
enum eFriendStatus : int;

namespace game {

/// The file of a picture of the resources table.
std::string PicturePath(int resourceId);
std::string RankPicture(const oRankConfig& rank);

/// A player's picture, or his tank's icon, in place of whatever the holder had.
void ShowHeadIcon(engine::Node* holder, const std::string& url, int tankId);
/// The frame around a head icon. An unknown one is a failed check and leaves the image as it is.
void ShowHeadBoard(engine::ImageView* image, int headBoardId);

/// Both of these for a player's tank in a battle. The image stays as it is for one without a frame.
void ShowTankHead(engine::Node* holder, engine::ImageView* board, const IObject* tank);

/// The large, moving picture of a tank in a skin, standing on the holder's bottom edge in place of the one before.
/// Null for an unknown tank; an unknown skin is a failed check and shows the tank as it comes.
ISpine* ShowPortrait(engine::Node* holder, int tankId, int skinId);
/// Plays the tank's voice line in place of the last. An unknown tank is a failed check.
void PlayTankVoice(int tankId);

/// Writes a friend's status in its colour. False, with nothing changed, for an unknown status.
bool PlayerStatusDisplay(engine::Text* text, eFriendStatus status);

}  // namespace game
