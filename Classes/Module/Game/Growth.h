#pragma once

class IObject;
class oSERVER_ATTR_CHANGE_PUSH;

namespace game {

/// Gives a tank and its view the stage, level, hit points and score of the push, and announces what has changed.
void ApplyAttributeChange(IObject* tank, const oSERVER_ATTR_CHANGE_PUSH& push);

}  // namespace game
