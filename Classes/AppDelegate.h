#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Application.h"

/// The game as the engine sees it.
class AppDelegate final : public engine::Application {
public:
    /// Takes the design size and the layout folder whose shape is nearest to that of a frame of this many pixels.
    static void AdoptScreenShape(engine::Size frame);
    /// Runs once the resources are up to date: puts them first in the search paths and launches the modules.
    static void onInitCompleted();

protected:
    engine::ContextAttributes contextAttributes() const override;
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
};

namespace game {

/// The library's entry, which a host calls first. The delegate lives until the process ends.
AppDelegate& ApplicationInit();

}  // namespace game
