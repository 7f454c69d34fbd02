#pragma once

#include <functional>
#include <string>

#include "API/IModule.h"
#include "API/ISceneLayer.h"
#include "Module/Interface/IJoyButton.h"
#include "Module/Interface/ITank.h"
#include "engine/scene/Sprite.h"

/// Icons of one size in a grid that fills row by row, upwards.
class IIconPanel : public engine::Node {
public:
    /// Adding an icon twice, or removing one that is not there, is a failed check.
    virtual void AddIcon(engine::Node* icon) = 0;
    virtual void RemoveIcon(engine::Node* icon) = 0;
};

/// A bar around its origin that fills from left to right.
class IProgress : public engine::Node {
public:
    /// Animated towards a lower percentage, the bar fills up first and starts again, as after a level gained.
    virtual void SetProgress(float percent, bool animate) = 0;
    /// Called whenever `SetProgress` has reached its percentage.
    virtual void SetProgressCall(tcore::ActionEndCallback call) = 0;
    virtual float GetProgress() const = 0;
};

/// A picture from the web. It shows nothing until it has arrived.
class INetSprite : public engine::Sprite {
public:
    /// What the picture is scaled to; 0 by 0 leaves it its own size.
    virtual void SetSize(engine::Size size) = 0;
};

/// A toggle around its origin.
class ISwitchButton : public engine::Node {
public:
    using Callback = std::function<void(ISwitchButton*, bool on)>;
};

/// Makes the game's own widgets. Each `Create` gives null when a picture or a record that it needs is missing.
class IComponent : public IModule {
public:
    /// The one stick, taken off its parent. It is kept until `ClearJoyStick`.
    virtual engine::Ref<IJoyStick> CreateJoyStick() = 0;
    virtual engine::Ref<IJoyButton> CreateJoyButton(const btConfig& config) = 0;
    /// The newest button made for that skill since `ClearJoyButton`, or null.
    virtual IJoyButton* QueryJoyButton(int skillId) = 0;
    /// Both take their widgets off the screen and forget them.
    virtual void ClearJoyButton() = 0;
    virtual void ClearJoyStick() = 0;

    virtual engine::Ref<IIconPanel> CreateIconPanel(engine::Size cell, int rows, int columns) = 0;
    virtual engine::Ref<ITank> CreateTank(long long objectId, int tankId, int skinId) = 0;
    /// `rider` names a skeletal animation that rides the filled edge at the height `riderY`, and carries the text.
    /// The bar has no use for `caption`, which callers may give all the same.
    virtual engine::Ref<IProgress> CreateProgress(const std::string& barPicture, const std::string& text = {},
                                                  const std::string& caption = {}, const char* rider = nullptr,
                                                  float riderY = 0) = 0;
    virtual engine::Ref<INetSprite> CreateNetSprite(const std::string& url) = 0;
    virtual engine::Ref<ISwitchButton> CreateSwitchButton(const std::string& onPicture, const std::string& offPicture,
                                                          bool on, ISwitchButton::Callback onSwitch) = 0;
};

inline IComponent* g_component = nullptr;
