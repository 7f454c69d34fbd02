#include "tests/faults/player/Restless.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "API/ICore.h"
#include "API/ISceneLayer.h"
#include "Module/UI/Common/Scenes.h"
#include "engine/base/Clock.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Widget.h"
#include "tests/drive/Lobby.h"
#include "tests/drive/Pilot.h"
#include "tests/drive/Sight.h"

namespace faults {
namespace {

using namespace std::chrono_literals;

/// How many of each kind of event there are, out of all of them.
enum Kind { kTapWidget, kTapAnywhere, kDrag, kTwoFingers, kLongPress, kKey, kType, kTime, kKinds };
constexpr std::array<int, kKinds> kWeights = {44, 8, 10, 4, 3, 14, 5, 12};

/// Fingers of the player's own; the driver taps with another.
constexpr int kFinger = 0;
constexpr int kSecondFinger = 1;
constexpr int kMostDragSteps = 8;
constexpr float kLongestDragStep = 300;

/// The battle's keys, which may be held through many events, and others, which are pressed.
constexpr char kBattleKeys[] = {'E', 'D', 'S', 'F', 'J', ' '};
constexpr engine::Key kOtherKeys[] = {engine::Key::Escape, engine::Key::Enter, engine::Key::Backspace,
                                      engine::Key::Delete, engine::Key::Left,  engine::Key::Home,
                                      engine::Key{'Q'},    engine::Key{'7'}};

/// What a player might type, or paste.
const std::string kTexts[] = {"Ironside",
                              "",
                              "7",
                              "TANKBATTLEWELCOMEGIFT00",
                              std::string(300, 'W'),
                              "%s%n%x%p",
                              "Pančéř 坦克 🚀",
                              "\xff\xfe\xc3",
                              "'; drop table accounts; --",
                              "../../../etc/passwd",
                              "-2147483649"};

/// Events in one scene before he is led elsewhere, at the least and at the most.
constexpr int kLeastRestlessness = 50;
constexpr int kMostRestlessness = 150;
/// Long enough for a battle to end by itself and its results to pass.
constexpr auto kMostToTheLobby = 300s;
/// In game time: longer than any scene of a sound game takes to be ready.
constexpr long long kMostWaitingMs = 90'000;
/// The game gives up every wait behind its overlay within half a minute; one that is renewed or followed by another
/// at once, such as a match answer's, may take a little longer.
constexpr long long kMostOverlayMs = 45'000;
/// However the player is kept waiting, something on screen takes his touch within this time: a button, a field, a
/// list, the box of an alert.
constexpr long long kMostUntouchableMs = 60'000;
constexpr std::size_t kEventsKept = 40;
/// Of the reason a way failed, its first line, as much as tells it.
constexpr std::size_t kReasonLength = 200;

/// A place he is led to from the lobby: a button there, and the battle that it leads to, if he is to fight.
struct Way {
    std::string_view button;
    std::string_view battle = {};
};

/// The battles first, so that a short run sees all five; he goes back to the lobby between any two.
constexpr Way kWays[] = {{"btn_alone_war", "chaoswar"},
                         {"btn_team_war", "teamwar"},
                         {"btn_boss", "bosswar"},
                         {"btn_plot", "plotwar"},
                         {"btn_expedition", "expeditionwar"},
                         {"btn_tanks"},
                         {"btn_chips"},
                         {"btn_store"},
                         {"btn_friends"},
                         {"btn_mail"},
                         {"btn_task"},
                         {"btn_activity"},
                         {"btn_sign"},
                         {"btn_cdkey"},
                         {"btn_share"},
                         {"btn_setup"},
                         {"btn_gift"},
                         {"btn_account"},
                         {"img_rank_icon"},
                         {"btn_add_gold"},
                         {"btn_alone_war"},
                         {"btn_team_war"},
                         {"btn_boss"},
                         {"btn_expedition"},
                         {"btn_plot"},
                         {"btn_add_diamond"},
                         {"btn_check"},
                         {"btn_team"}};

std::string SceneNow() {
    const tcore::ISceneLayer* layer = tcore::GetCore()->GetCurrentSceneLayer();
    return layer ? layer->GetSceneName() : "(none)";
}

bool IsReady() {
    const tcore::ISceneLayer* layer = tcore::GetCore()->GetCurrentSceneLayer();
    return layer && layer->isRunning() && !layer->IsLoading();
}

std::string Where(engine::Vec2 place) {
    std::ostringstream text;
    text << '(' << static_cast<int>(place.x) << ' ' << static_cast<int>(place.y) << ')';
    return text.str();
}

/// Whether a touch at the place reaches the node or one of its children.
bool Reaches(const engine::Node& node, engine::Vec2 place) {
    return engine::input().reaches(node, place) ||
           std::ranges::any_of(node.children(), [place](const auto& child) { return Reaches(*child, place); });
}

/// Widgets in sight that would take a touch at their centre.
std::vector<drive::Sighting> Touchable() {
    std::vector<drive::Sighting> found;
    for (drive::Sighting& sighting : drive::LookAround()) {
        const auto* widget = dynamic_cast<const engine::Widget*>(sighting.node);
        if (!widget || sighting.faded || !widget->isEnabled() || !widget->isTouchEnabled()) continue;
        if (Reaches(*widget, sighting.area.centre())) found.push_back(std::move(sighting));
    }
    return found;
}

/// From the lobby into the battle behind a mode's button, through its own lobby where it has one.
void GoFight(drive::Driver& driver, const Way& way) {
    driver.Tap(way.button);
    if (way.battle == "plotwar") {
        driver.Scene("plot");
        driver.Tap("pnl_plot/btn_start@1");
        driver.Tap("pnl_plot_box/btn_start");
    } else if (way.battle == "bosswar" || way.battle == "expeditionwar") {
        driver.Scene(way.button.substr(std::string_view("btn_").size()));
        driver.Tap("btn_start");
    }
    drive::GoToBattle(driver, way.battle);
}

}  // namespace

RestlessPlayer::RestlessPlayer(drive::Driver& driver, unsigned seed, std::function<std::size_t()> failedChecks)
    : m_driver(driver),
      m_random(seed),
      m_restlessness(kLeastRestlessness),
      m_nextWay((seed - 1) % std::size(kWays)),
      m_failedChecks(std::move(failedChecks)) {}

void RestlessPlayer::Play(int events) {
    for (int event = 0; event < events; ++event) {
        WatchTheScene();
        // Scenes that lead into each other, such as the lobby and its mode rooms, would keep him from the rest.
        if (m_sinceChange >= m_restlessness || m_sinceSteer >= 2 * m_restlessness) Steer();
        ++m_perScene[m_scene];
        ++m_events;
        ++m_sinceChange;
        ++m_sinceSteer;
        OneEvent();
        if (m_beforeFirstCheck.empty() && m_failedChecks() > 0) m_beforeFirstCheck = LastEvents();
    }
}

void RestlessPlayer::Rest() {
    for (const char key : std::exchange(m_held, {})) m_driver.KeyUp(engine::Key{key});
    Note("back to the lobby");
    drive::ReturnToLobby(m_driver, kMostToTheLobby);
}

std::string RestlessPlayer::LastEvents() const {
    std::string text;
    for (const std::string& event : m_last) text.append(event).append("\n");
    return text;
}

void RestlessPlayer::OneEvent() {
    std::discrete_distribution<int> kind(kWeights.begin(), kWeights.end());
    switch (kind(m_random)) {
        case kTapWidget: return TapWidget();
        case kTapAnywhere: return TapAnywhere();
        case kDrag: return Drag();
        case kTwoFingers: return TwoFingers();
        case kLongPress: return LongPress();
        case kKey: return PressKey();
        case kType: return TypeText();
        default: return PassTime();
    }
}

void RestlessPlayer::TapWidget() {
    const std::vector<drive::Sighting> touchable = Touchable();
    if (touchable.empty()) return TapAnywhere();
    const drive::Sighting& chosen = touchable[m_random() % touchable.size()];
    const engine::Vec2 centre = chosen.area.centre();
    Note("tap " + chosen.path + " " + Where(centre));
    m_driver.Down(centre, kFinger);
    m_driver.Up(centre, kFinger);
}

void RestlessPlayer::TapAnywhere() {
    const engine::Vec2 place = AnyPlace();
    Note("tap " + Where(place));
    m_driver.Down(place, kFinger);
    m_driver.Up(place, kFinger);
}

void RestlessPlayer::Drag() {
    engine::Vec2 place = AnyPlace();
    std::string event = "drag " + Where(place);
    m_driver.Down(place, kFinger);
    std::uniform_real_distribution<float> step(-kLongestDragStep, kLongestDragStep);
    for (int steps = 1 + static_cast<int>(m_random() % kMostDragSteps); steps > 0; --steps) {
        place = place + engine::Vec2{step(m_random), step(m_random)};
        m_driver.Move(place, kFinger);
    }
    Note(event + " to " + Where(place));
    m_driver.Up(place, kFinger);
}

void RestlessPlayer::TwoFingers() {
    const engine::Vec2 first = AnyPlace();
    const engine::Vec2 second = AnyPlace();
    const engine::Vec2 moved = AnyPlace();
    Note("two fingers " + Where(first) + " and " + Where(second) + " to " + Where(moved));
    m_driver.Down(first, kFinger);
    m_driver.Down(second, kSecondFinger);
    m_driver.Move(moved, kSecondFinger);
    // Lifted in either order.
    const bool firstUpFirst = m_random() % 2 == 0;
    m_driver.Up(firstUpFirst ? first : moved, firstUpFirst ? kFinger : kSecondFinger);
    m_driver.Up(firstUpFirst ? moved : first, firstUpFirst ? kSecondFinger : kFinger);
}

void RestlessPlayer::LongPress() {
    const engine::Vec2 place = AnyPlace();
    const auto hold = std::chrono::milliseconds(200 + m_random() % 1800);
    Note("long press " + Where(place) + " for " + std::to_string(hold.count()) + " ms");
    m_driver.Down(place, kFinger);
    m_driver.Wait(hold);
    m_driver.Up(place, kFinger);
}

void RestlessPlayer::PressKey() {
    if (m_random() % 4 == 0) {
        const engine::Key key = kOtherKeys[m_random() % std::size(kOtherKeys)];
        Note("key " + std::to_string(static_cast<int>(key)));
        m_driver.KeyDown(key);
        m_driver.KeyUp(key);
        return;
    }
    // A battle key goes down, or up when it is held.
    const char key = kBattleKeys[m_random() % std::size(kBattleKeys)];
    const bool held = m_held.erase(key) > 0;
    Note(std::string("key '") + key + (held ? "' up" : "' down"));
    if (held) return m_driver.KeyUp(engine::Key{key});
    m_held.insert(key);
    m_driver.KeyDown(engine::Key{key});
}

void RestlessPlayer::TypeText() {
    std::vector<drive::Sighting> fields = Touchable();
    std::erase_if(fields, [](const drive::Sighting& s) { return !dynamic_cast<engine::TextField*>(s.node); });
    if (fields.empty()) return PressKey();
    const drive::Sighting& field = fields[m_random() % fields.size()];
    const std::string& text = kTexts[m_random() % std::size(kTexts)];
    Note("type into " + field.path + ": \"" + text.substr(0, 40) + "\"");
    const engine::Vec2 centre = field.area.centre();
    m_driver.Down(centre, kFinger);
    m_driver.Up(centre, kFinger);
    if (!engine::input().textTarget()) return;
    engine::input().typeText(text);
    m_driver.Step();
}

void RestlessPlayer::PassTime() {
    // Mostly a moment, now and then long enough for something to end.
    const int ms =
        m_random() % 10 == 0 ? static_cast<int>(1000 + m_random() % 7000) : static_cast<int>(m_random() % 800);
    Note("wait " + std::to_string(ms) + " ms");
    m_driver.Wait(std::chrono::milliseconds(ms));
}

void RestlessPlayer::Steer() {
    ++m_steers;
    Rest();
    const Way& way = kWays[m_nextWay++ % std::size(kWays)];
    Note("steer to " + std::string(way.button) + (way.battle.empty() ? "" : " and " + std::string(way.battle)));
    try {
        if (way.battle.empty()) {
            m_driver.Try(way.button);
        } else {
            GoFight(m_driver, way);
        }
    } catch (const drive::Failure& failure) {
        // The place may not be open to this account now; the player goes on wherever he is.
        ++m_failedSteers;
        const std::string_view what = failure.what();
        const std::string reason(what.substr(0, std::min(what.find('\n'), kReasonLength)));
        m_failedWays.try_emplace(std::string(way.battle.empty() ? way.button : way.battle), reason);
        Note("the way failed: " + reason);
    }
    m_sinceChange = 0;
    m_sinceSteer = 0;
    m_restlessness = std::uniform_int_distribution<int>(kLeastRestlessness, kMostRestlessness)(m_random);
}

void RestlessPlayer::Note(std::string event) {
    m_last.push_back(std::to_string(m_events) + " " + m_scene + ": " + std::move(event));
    if (m_last.size() > kEventsKept) m_last.pop_front();
}

void RestlessPlayer::WatchTheScene() {
    const std::string scene = SceneNow();
    if (scene != m_scene) {
        m_scene = scene;
        m_sinceChange = 0;
    }
    const long long now = engine::wallClockMs();
    const tcore::ISceneLayer* layer = tcore::GetCore()->GetCurrentSceneLayer();
    Watch(m_waitingSinceMs, !IsReady(), now, kMostWaitingMs, "shown no ready scene");
    Watch(m_overlaySinceMs, layer && layer->IsLoading(), now, kMostOverlayMs, "kept its waiting overlay up");
    Watch(m_untouchableSinceMs, Touchable().empty(), now, kMostUntouchableMs, "shown nothing that takes a touch");
    // At the login screen, he logs in rather than roams.
    if (scene == "login" && drive::FindInSight("btn_tourist_login") && m_sinceChange >= kLeastRestlessness / 4) {
        m_sinceChange = m_restlessness;
    }
}

void RestlessPlayer::Watch(long long& sinceMs, bool holds, long long nowMs, long long mostMs, const char* what) const {
    if (!holds) {
        sinceMs = -1;
    } else if (sinceMs < 0) {
        sinceMs = nowMs;
    } else if (nowMs - sinceMs > mostMs) {
        throw drive::Failure(std::string("the game has ") + what + " for " + std::to_string(mostMs / 1000) + " s, in " +
                             m_scene + "\nOn screen:\n" + drive::DescribeSight());
    }
}

engine::Vec2 RestlessPlayer::AnyPlace() {
    const engine::Size size = engine::windowSize();
    std::uniform_real_distribution<float> x(0, size.width);
    std::uniform_real_distribution<float> y(0, size.height);
    return {x(m_random), y(m_random)};
}

}  // namespace faults
