#pragma once

#include <random>

#include "engine/base/Geometry.h"

namespace bench {

/// Fills the screen of the running battle with tanks and bullets, by messages such as a server would send.
class Crowd {
public:
    /// 40 tanks and 300 bullets, times `crowding`.
    explicit Crowd(int crowding);
    /// Call once a frame.
    void KeepMoving();

private:
    engine::Vec2 SomewhereOnScreen();
    void AddTank(long long id);

    int m_crowding;
    long long m_frames = 0;
    long long m_nextBulletId;
    std::minstd_rand m_chance;
};

/// Cutting frames and dispatching a battle's messages to empty handlers, against only parsing them.
double MeasureDispatch();

}  // namespace bench
