/*
 * Fills the board over a tank: Build finds the nodes of the layout and adds the two bars, and the
 * setters then change them. The setters use these parts unchecked, so they need a Build that
 * returned true. Bars move to a new value by a timed action.
 */
#include "Module/Component/TankBoard.h"

#include <array>

#include "Module/Interface/Config/BattleTables.h"
#include "Public/MultiSys.h"
#include "Public/Numbers.h"
#include "engine/scene/Sprite.h"

namespace game {
namespace {

struct SidePictures {
    const char* hp;
    const char* levelBoard;
};

/// By `Side`.
constexpr std::array<SidePictures, 3> kSides{{
    {"ui/war/img_hp_me.png", "ui/war/img_level_board_me.png"},
    {"ui/war/img_hp_teamate.png", "ui/war/img_level_board_teammate.png"},
    {"ui/war/img_hp_enemy.png", "ui/war/img_level_board_enemy.png"},
}};

constexpr float kBarPercentPerSecond = 100;

const SidePictures* PicturesOf(int side) {
    // A side outside 0 to 2 gives null, and the callers then leave the board as it is.
    return side >= 0 && side < std::ssize(kSides) ? &kSides[static_cast<std::size_t>(side)] : nullptr;
}

engine::Ref<engine::ProgressTimer> AddBar(engine::Node* holder, const char* picture) {
    auto bar = holder ? engine::ProgressTimer::loadBar(picture) : nullptr;
    if (!bar) return nullptr;
    bar->setAnchor({0, 0.5f});
    holder->addChild(bar);
    return bar;
}

}  // namespace

bool TankBoard::Build(const engine::Node& layout, const oTankConfig& config) {
    engine::Node* panel = layout.child("pnl_player_info");
    if (!TCHECK(panel)) return false;
    panel->setPosition(panel->position() + engine::Vec2{0, tools::Finite(config.hp_board_bias)});
    panel->setVisible(config.hp_board_available != 0);

    // The bar begins with the picture of the first side, until SetHpBorad puts in another.
    m_hp = AddBar(panel->child("node_hp"), kSides.front().hp);
    m_energy = AddBar(panel->child("node_energy"), "ui/war/energy.png");
    m_level = panel->find<engine::Text>("txt_level");
    m_name = panel->find<engine::Text>("txt_name");
    m_levelHolder = panel->child("node_level");
    // One test at the end covers all the parts that the setters rely on.
    return TCHECK(m_hp && m_energy && m_level && m_name && m_levelHolder);
}

void TankBoard::SetLevelPanel(int side) {
    if (const SidePictures* pictures = PicturesOf(side)) {
        m_levelHolder->addChild(engine::Sprite::load(pictures->levelBoard));
    }
}

void TankBoard::SetHpBorad(int side) {
    if (const SidePictures* pictures = PicturesOf(side)) m_hp->setPicture(pictures->hp);
}

void TankBoard::RunTo(engine::ProgressTimer& bar, int percent) {
    // The run starts from what the bar shows now, even in the middle of an earlier run, which is
    // stopped so that two do not pull at it. The time follows the distance: 80 to 30 takes 50 /
    // 100 = 0.5 s.
    const float from = std::trunc(bar.percent());
    const auto to = static_cast<float>(percent);
    bar.stopAllActions();
    bar.runAction(engine::action::progressFromTo(std::abs(to - from) / kBarPercentPerSecond, from, to));
}

}  // namespace game
