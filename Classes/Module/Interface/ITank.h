#pragma once

#include <string>

#include "API/ITimer.h"
#include "engine/scene/Node.h"

class ISpine;

enum class eTankAnimation { Move, Fire, Death, Relive, LevelUp };

/// The view of a tank, guard, tower or boss. Angles are degrees, counter-clockwise from the positive x axis.
class ITank : public engine::Node, public tcore::ITimer {
public:
    /// The skin id of a tank's own look.
    static constexpr int kDefaultSkin = -1;

    virtual ISpine* GetAnimation() = 0;
    virtual void LoadAnimation(eTankAnimation animation) = 0;
    /// Only `Move` can be stopped.
    virtual void StopAnimation(eTankAnimation animation) = 0;
    /// Turns the body: the player's own at once, any other within 200 ms.
    virtual void Rotate(int degrees) = 0;

    virtual void SetHP(int percent) = 0;
    virtual void SetEnergy(int percent) = 0;
    virtual void SetLevel(int level) = 0;
    /// Both take a `game::Side`, and ignore any other number.
    virtual void SetLevelPanel(int side) = 0;
    virtual void SetHpBorad(int side) = 0;
    virtual void SetName(const std::string& name) = 0;

    /// There is one marker for all tanks: these move it here, and take it off wherever it is.
    virtual void BeAimed() = 0;
    virtual void CancelBeAimed() = 0;

    /// A locked gun does not follow the target.
    virtual void LockMuzzle(bool locked) = 0;
    virtual void SetMuzzleAngle(int degrees) = 0;
    virtual int GetMuzzleAngle() const = 0;
    /// Of the body.
    virtual int GetAngle() const = 0;

    /// Body and gun keep their directions. With an unknown tank or skin the view stays as it is.
    virtual void ChangeTankView(long long tankId, long long skinId) = 0;
    virtual void SetSkin(long long skin) = 0;
    /// Points the gun at the object's target, or without one along the body.
    virtual void Aim() = 0;

    virtual void InsertBuff(int buffId) = 0;
    virtual void RemoveBuff(int buffId) = 0;
};
