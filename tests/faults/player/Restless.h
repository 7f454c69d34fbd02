#pragma once

#include <deque>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>

#include "tests/drive/Driver.h"

namespace faults {

/// A player who never keeps still: from a seed, taps on what is on screen and anywhere else, drags, touches with two
/// fingers, presses the battle's keys and others, types into fields and lets time pass, in every scene. Now and then
/// he goes back to the lobby and on to another screen or into a battle, so that he sees them all.
class RestlessPlayer {
public:
    /// `failedChecks` tells how many checks of the game have failed so far.
    RestlessPlayer(drive::Driver& driver, unsigned seed, std::function<std::size_t()> failedChecks);

    /// Fails as the driver does, also when for too long the game shows no ready scene, keeps its waiting overlay up or
    /// shows nothing that takes a touch, and when the lobby cannot be reached.
    void Play(int events);
    /// Lets go of all keys and goes back into the lobby, with time enough for a battle to end.
    void Rest();

    /// Of the random events, not of the steering between them.
    int Events() const { return m_events; }
    const std::map<std::string, int>& EventsPerScene() const { return m_perScene; }
    /// The last events, the newest last, one a line.
    std::string LastEvents() const;
    /// How often he was led to another place, and how often the way there failed.
    int Steers() const { return m_steers; }
    int FailedSteers() const { return m_failedSteers; }
    /// The places whose way failed, with the first failure of each.
    const std::map<std::string, std::string>& FailedWays() const { return m_failedWays; }
    /// The last events before the first failed check; empty while there is none.
    const std::string& BeforeTheFirstFailedCheck() const { return m_beforeFirstCheck; }

private:
    void OneEvent();
    void TapWidget();
    void TapAnywhere();
    void Drag();
    void TwoFingers();
    void LongPress();
    void PressKey();
    void TypeText();
    void PassTime();

    void Steer();
    void Note(std::string event);
    void WatchTheScene();
    /// Fails once the condition has held for longer than `mostMs` of game time; `sinceMs` is when it began, or -1.
    void Watch(long long& sinceMs, bool holds, long long nowMs, long long mostMs, const char* what) const;
    engine::Vec2 AnyPlace();

    drive::Driver& m_driver;
    std::mt19937 m_random;
    std::set<char> m_held;
    int m_events = 0;
    std::map<std::string, int> m_perScene;
    std::deque<std::string> m_last;
    std::string m_scene;
    int m_sinceChange = 0;
    int m_sinceSteer = 0;
    int m_restlessness = 0;
    int m_steers = 0;
    int m_failedSteers = 0;
    std::map<std::string, std::string> m_failedWays;
    std::size_t m_nextWay = 0;
    long long m_waitingSinceMs = -1;
    long long m_overlaySinceMs = -1;
    long long m_untouchableSinceMs = -1;
    std::function<std::size_t()> m_failedChecks;
    std::string m_beforeFirstCheck;
};

}  // namespace faults
