#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace bench {

/// Fills the screen of the running battle with tanks and bullets, by messages such as a server would send.
class Crowd {
public:
    /// 40 tanks and 300 bullets, times `crowding`.
    explicit Crowd(int crowding);
    /// Call before each frame: writes what the server sends in it. That is the server's work, not the game's.
    void Prepare();
    /// Call in the frame: the game receives what `Prepare` wrote.
    void Deliver();
    /// Throws unless the game shows every tank and bullet of the crowd, with its middle on the screen.
    void ExpectOnScreen() const;

private:
    engine::Vec2 SomewhereOnScreen();
    void AddTank(long long id);

    int m_crowding;
    long long m_frames = 0;
    long long m_nextBulletId;
    /// A kind of bullet that leaves no burst of its own.
    long long m_quietKind = 0;
    std::minstd_rand m_chance;
    std::vector<std::string> m_due;
};

/// Cutting frames and dispatching a battle's messages to empty handlers, against only parsing them.
double MeasureDispatch();

}  // namespace bench
