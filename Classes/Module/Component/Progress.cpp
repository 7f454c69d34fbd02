/*
 * Shows a bar with a text and, if asked, a figure that rides along its end. SetProgress sets the
 * bar at once or lets an action move it, and in both cases the end callback hears of it. With a
 * rider, update runs each frame and reads the percent back from the bar, so the figure follows an
 * animation too.
 */
#include "Module/Component/Progress.h"

#include "API/ICore.h"
#include "Module/Interface/IResource.h"
#include "engine/scene/Label.h"

namespace game {
namespace {

constexpr float kFull = 100;
constexpr const char* kFont = "my_title_font.ttf";
constexpr float kFontSize = 40;
constexpr float kTextY = -10;

}  // namespace

engine::Ref<Progress> Progress::Create(const std::string& barPicture, const std::string& text, float fullBarSeconds,
                                       const char* rider, float riderY) {
    const engine::Ref<Progress> progress = new Progress(fullBarSeconds, riderY);
    return progress->init(barPicture, text, rider) ? progress : nullptr;
}

bool Progress::init(const std::string& barPicture, const std::string& text, const char* rider) {
    m_bar = engine::ProgressTimer::loadBar(barPicture);
    if (!TCHECK(m_bar)) return false;
    addChild(m_bar);

    const auto label = engine::make<engine::Label>(text, kFontSize, kFont);
    // Without a rider the text hangs below the bar's middle, and no updates are needed.
    if (!rider) {
        label->setAnchor({0.5f, 1});
        label->setPosition({m_bar->size().width / 2, kTextY});
        addChild(label);
        return true;
    }

    const engine::Ref<ISpine> spine = g_resource->LoadSpine(rider);
    if (!spine) return false;
    label->setAnchor({1, 0.5f});
    label->setPosition({-spine->GetSize().width / 2, 0});
    // As a child of the rider, the text travels with it, on its left.
    spine->addChild(label);
    spine->setAnchor(engine::kCentre);
    spine->LoadAction("default", true, true);
    m_rider = spine;
    addChild(m_rider);
    setUpdating(true);
    return true;
}

void Progress::update(float) {
    const float width = m_bar->size().width;
    // Measured from the bar's middle: a width of 200 at 25 percent gives 50 - 100 = -50.
    m_rider->setPosition({width * m_bar->percent() / kFull - width / 2, m_riderY});
}

void Progress::SetProgress(float percent, bool animate) {
    // A share worked out as 0 / 0 arrives as NaN and is shown as an empty bar.
    if (!std::isfinite(percent)) percent = 0;
    // An action still running would go on moving the bar away from the new value.
    m_bar->stopAllActions();
    if (!animate) {
        m_bar->setPercent(percent);
        if (m_onEnd) m_onEnd(g_core, 0, m_bar, 0);
        return;
    }

    const float current = m_bar->percent();
    // The bar only runs forwards. From 80 to 30 it fills up to 100, then starts again from 0,
    // which takes 0.2 + 0.3 of the full time.
    const engine::Ref<engine::Action> action =
        percent >= current ? Run(current, percent) : engine::action::sequence({Run(current, kFull), Run(0, percent)});
    if (m_onEnd) {
        g_core->RunActionWithEndCallback(0, m_bar, action, 0, m_onEnd);
    } else {
        m_bar->runAction(action);
    }
}

engine::Ref<engine::Action> Progress::Run(float from, float to) const {
    return engine::action::progressFromTo(std::abs(to - from) / kFull * m_fullBarSeconds, from, to);
}

}  // namespace game
