#pragma once

#include <string>

#include "engine/scene/ProgressTimer.h"
#include "engine/ui/Text.h"

struct oTankConfig;

namespace game {

/// What the layout of a tank's view shows over the tank: name, level and the two bars, in the colours of its side.
class TankBoard {
public:
    /// False when the layout lacks a node or a picture is missing.
    bool Build(const engine::Node& layout, const oTankConfig& config);

    void SetHP(int percent) { RunTo(*m_hp, percent); }
    void SetEnergy(int percent) { RunTo(*m_energy, percent); }
    void SetLevel(int level) { m_level->setText(std::to_string(level)); }
    void SetName(const std::string& name) { m_name->setText(name); }
    void SetLevelPanel(int side);
    void SetHpBorad(int side);

private:
    static void RunTo(engine::ProgressTimer& bar, int percent);

    engine::Ref<engine::ProgressTimer> m_hp;
    engine::Ref<engine::ProgressTimer> m_energy;
    engine::Ref<engine::Text> m_level;
    engine::Ref<engine::Text> m_name;
    engine::Ref<engine::Node> m_levelHolder;
};

}  // namespace game
