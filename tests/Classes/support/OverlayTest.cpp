/*
 * Extends a battle with two recorders: SetUp puts an analytics object of the fixture's own into
 * the global g_tdsdk and an observer on the audio engine, and TearDown removes both. The Push
 * helpers send the server messages that the battle reacts to. TextAt, Column and CameraIsOn read
 * the resulting scene, while TakePlays and TakeReports use up what the recorders have gathered.
 */
#include "tests/Classes/support/OverlayTest.h"

#include <filesystem>
#include <utility>

#include "Module/Common/MapEffects.h"
#include "Module/Interface/IConfig.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/TileMap.h"
#include "engine/ui/Text.h"

namespace test {

void OverlayTest::SetUp() {
    BattleTest::SetUp();
    m_realAnalytics = std::exchange(g_tdsdk, &m_analytics);
    engine::audio().setPlayObserver([this](const std::string& file, bool played) {
        EXPECT_TRUE(played) << file << " is no sound";
        m_sounds.push_back(std::filesystem::path(file).filename());
    });
}

// Both hooks point into this fixture, so they must be gone before it is destroyed; the base is
// taken down last, as it was set up first.
void OverlayTest::TearDown() {
    engine::audio().setPlayObserver({});
    g_tdsdk = m_realAnalytics;
    BattleTest::TearDown();
}

void OverlayTest::Analytics::PushCustomEvent(const std::string& event, const std::string& value,
                                             const std::string& extra) {
    // An event "a" with value "1" is kept as "a 1" when extra is empty, without a trailing space.
    events.push_back(event + " " + value + (extra.empty() ? "" : " ") + extra);
}

oObject OverlayTest::Guard(long long id, ePlayerType type, int guardId, int group) {
    const int body = g_config->GetAllGuardConfig().at(guardId).tank_id;
    oObject guard = Snapshot({.id = id, .position = {1500, 1500}, .group = group, .tankId = body, .type = type});
    Set(guard, dc::player::config, guardId);
    return guard;
}

void OverlayTest::PushGuard(const oObject& guard) {
    oSERVER_MONSTER_PUSH push;
    *push.mutable_monster() = guard;
    m_server.Send(SERVER_MONSTER_PUSH, push);
}

void OverlayTest::PushGuardDeath(long long id, long long killer) {
    oSERVER_MONSTER_DEATH_PUSH push;
    push.set_id(id);
    push.set_shot_id(killer);
    push.set_grid_id(-1);
    m_server.Send(SERVER_MONSTER_DEATH_PUSH, push);
}

void OverlayTest::PushScore(long long id, int score) {
    oSERVER_ATTR_CHANGE_PUSH push = Unchanged(id);
    push.set_score(score);
    m_server.Send(SERVER_ATTR_CHANGE_PUSH, push);
}

std::string OverlayTest::TextAt(const std::string& path) const {
    const auto* text = dynamic_cast<const engine::Text*>(FindShown(path));
    return text ? text->text() : "";
}

OverlayTest::Texts OverlayTest::Column(const engine::Node* list, const std::string& text) {
    // A missing list becomes an entry of its own, so that a comparison fails with a readable
    // reason instead of looking like an empty list.
    if (!list) return {"there is no such list"};
    Texts texts;
    for (const auto& row : list->children()) texts.push_back(row->find<engine::Text>(text)->text());
    return texts;
}

bool OverlayTest::CameraIsOn(long long id) {
    Frame();
    const engine::TileMap* map = game::CurrentMap();
    return map->toWorld(PositionOf(id)).distanceTo(engine::windowSize().centre()) < 1;
}

// Removes only the sounds it counts, so plays of other names stay for later questions.
int OverlayTest::TakePlays(const std::string& name) {
    return static_cast<int>(
        std::erase_if(m_sounds, [&name](const std::string& file) { return file.starts_with(name); }));
}

// Unlike TakePlays, this empties the whole record: events without the words are dropped, and a
// later call with other words cannot find them.
OverlayTest::Texts OverlayTest::TakeReports(const std::string& words) {
    Texts events = std::exchange(m_analytics.events, {});
    std::erase_if(events, [&words](const std::string& event) { return event.find(words) == std::string::npos; });
    return events;
}

}  // namespace test
