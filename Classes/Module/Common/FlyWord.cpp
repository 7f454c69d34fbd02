#include "Module/Common/FlyWord.h"

#include "engine/scene/Action.h"
#include "engine/scene/Label.h"

namespace game {
namespace {

constexpr float kRiseSeconds = 0.5f;
constexpr engine::Vec2 kRise{0, 70};
constexpr engine::Color kOutlineColor{0x0B, 0x0F, 0x1E};
/// Wide enough that red numbers stay readable on a red tank, on lava and in the middle of a blast.
constexpr float kOutlineWidth = 7;

}  // namespace

engine::Ref<FlyWord> FlyWord::create(std::string text, int fontSize, engine::Vec2 position, engine::Color color,
                                     const std::string& fontFile) {
    const auto label = engine::make<engine::Label>(std::move(text), static_cast<float>(fontSize), fontFile);
    label->setColor(color);
    label->setOutline(kOutlineColor, kOutlineWidth);

    auto word = engine::make<FlyWord>();
    word->addChild(label);
    word->setPosition(position);
    word->runAction(
        engine::action::sequence({engine::action::moveBy(kRiseSeconds, kRise), engine::action::removeSelf()}));
    return word;
}

}  // namespace game
