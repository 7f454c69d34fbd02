#include "bench/Crowd.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "Module/Common/BattleObjects.h"
#include "Module/Connection/Connection.h"
#include "Module/Connection/Session.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IDCCenter.h"
#include "Module/Interface/IGameData.h"
#include "Proto/Framework.pb.h"
#include "Proto/Game.pb.h"
#include "Proto/ProtocolID.pb.h"
#include "Public/Geometry.h"
#include "bench/Measure.h"

namespace bench {
namespace {

constexpr int kTanks = 40;
constexpr int kBullets = 300;
constexpr long long kFirstTankId = 7'000'000;
constexpr long long kFirstBulletId = 8'000'000;
/// About as long as a shell flies over a tank's reach (600 at 1300 a second). With a new shot each frame for every this
/// many bullets, whole shots only, each bullet flies 30 frames before its end and its spark.
constexpr int kFramesOfFlight = 28;
/// How far a shot may turn away from the middle of the screen, in degrees, so that its flight stays on the screen.
constexpr int kSpread = 45;
constexpr int kFramesPerMove = 10;
constexpr int kHeaderSize = 6;

std::string FrameOf(short id, const google::protobuf::Message& message) {
    const auto length = static_cast<std::uint32_t>(kHeaderSize + message.ByteSizeLong());
    std::string frame(reinterpret_cast<const char*>(&length), sizeof length);
    frame.append(reinterpret_cast<const char*>(&id), sizeof id);
    return frame + message.SerializeAsString();
}

void Receive(const std::string& frame) {
    g_connection->QuerySession(eSession_Battle)->OnRecv(frame.data(), static_cast<int>(frame.size()));
}

oSFPID_STATE_MOVE_PUSH Move(long long id, engine::Vec2 from, int angle, long long tick) {
    oSFPID_STATE_MOVE_PUSH push;
    push.set_id(id);
    push.set_tick(tick);
    push.set_state(eState::move);
    push.set_x(from.x);
    push.set_y(from.y);
    push.set_angle(angle);
    return push;
}

oSERVER_FIRE_PUSH Shot(long long id, engine::Vec2 from, int angle, long long tick) {
    oSERVER_FIRE_PUSH push;
    push.set_code(ERROR_NO_ERROR);
    push.set_bullet_config_id(11);
    push.set_bullet_id(id);
    push.set_caster(kFirstTankId);
    push.set_angle(angle);
    push.set_tick(tick);
    push.set_ttl(300);
    push.mutable_position()->set_x(from.x);
    push.mutable_position()->set_y(from.y);
    return push;
}

/// The bullet, recovered, shows the spark of its kind where it ends, as one at the end of its reach does.
oSERVER_BULLET_HIT_PUSH EndOfFlight(long long id, long long kind) {
    oSERVER_BULLET_HIT_PUSH push;
    push.set_bullet_config_id(kind);
    push.set_bullet_id(id);
    push.set_is_recover(1);
    return push;
}

template <class Message>
void Ignore(tcore::ICore*, ISession*, const Message&) {}

/// The fastest round of each, against the other's. Their rounds take turns, so that a slow spell of the machine
/// falls on both.
template <class Work, class Against>
double FastestRatio(Work work, Against against) {
    double fastestWork = HUGE_VAL;
    double fastestAgainst = HUGE_VAL;
    const auto time = [](auto& what) {
        const double start = NowMs();
        for (int repeat = 0; repeat < 10'000; ++repeat) what();
        return NowMs() - start;
    };
    for (int round = 0; round < 30; ++round) {
        fastestWork = std::min(fastestWork, time(work));
        fastestAgainst = std::min(fastestAgainst, time(against));
    }
    return fastestWork / fastestAgainst;
}

}  // namespace

Crowd::Crowd(int crowding) : m_crowding(crowding), m_nextBulletId(kFirstBulletId) {
    for (const auto& [kind, bullet] : g_config->GetAllBulletInfo()) {
        if (bullet.hit_effect == -1) m_quietKind = kind;
    }
    for (int tank = 0; tank < kTanks * crowding; ++tank) AddTank(kFirstTankId + tank);
}

engine::Vec2 Crowd::SomewhereOnScreen() {
    std::uniform_real_distribution<float> share(-1, 1);
    return game::PositionOf(game::Host()) + engine::Vec2{600 * share(m_chance), 350 * share(m_chance)};
}

/// A copy of the first player of the battle.
void Crowd::AddTank(long long id) {
    oSERVER_MONSTER_PUSH push;
    *push.mutable_monster() = g_gamedata->GetWarInfo().player(0);
    push.mutable_monster()->set_id(id);
    Receive(FrameOf(SERVER_MONSTER_PUSH, push));
}

void Crowd::Prepare() {
    m_due.clear();
    const long long now = g_gamedata->GetServerTick();
    const auto anyAngle = [this] { return static_cast<int>(m_chance() % 360); };
    for (auto tank = m_frames++ % kFramesPerMove; tank < kTanks * m_crowding; tank += kFramesPerMove) {
        m_due.push_back(
            FrameOf(SFPID_STATE_MOVE_PUSH, Move(kFirstTankId + tank, SomewhereOnScreen(), anyAngle(), now)));
    }
    const engine::Vec2 middle = game::PositionOf(game::Host());
    for (int shot = 0; shot < kBullets * m_crowding / kFramesOfFlight; ++shot) {
        const long long spent = m_nextBulletId - kBullets * m_crowding;
        if (spent >= kFirstBulletId) m_due.push_back(FrameOf(SERVER_BULLET_HIT_PUSH, EndOfFlight(spent, m_quietKind)));
        const engine::Vec2 from = SomewhereOnScreen();
        const int turn = static_cast<int>(m_chance() % (2 * kSpread + 1)) - kSpread;
        const int angle = static_cast<int>(tools::geometry::GetDirection(from, middle)) + turn;
        m_due.push_back(FrameOf(SERVER_FIRE_PUSH, Shot(m_nextBulletId++, from, (angle + 360) % 360, now)));
    }
}

void Crowd::Deliver() {
    for (const std::string& frame : m_due) Receive(frame);
}

void Crowd::ExpectOnScreen() const {
    const engine::Rect screen{{}, {kScreenWidth, kScreenHeight}};
    const auto countShown = [&screen](long long first, long long count) {
        long long shown = 0;
        for (long long id = first; id < first + count; ++id) {
            const IObject* object = g_dccenter->FindObject(id);
            const engine::Node* view = object ? object->GetViewNode() : nullptr;
            shown += view && view->isVisible() && screen.contains(view->toWorld({}));
        }
        return shown;
    };
    const long long tanks = countShown(kFirstTankId, kTanks * m_crowding);
    const long long bullets = countShown(m_nextBulletId - kBullets * m_crowding, kBullets * m_crowding);
    if (tanks < kTanks * m_crowding || bullets < kBullets * m_crowding) {
        throw std::runtime_error("the crowd shows " + std::to_string(tanks) + " tanks and " + std::to_string(bullets) +
                                 " bullets on the screen, not " + std::to_string(kTanks * m_crowding) + " and " +
                                 std::to_string(kBullets * m_crowding));
    }
}

namespace {

/// One measurement, with a connection and messages of its own.
double DispatchAgainstParsing() {
    constexpr long long kTick = 1'700'000'000'000;
    const std::string move = FrameOf(SFPID_STATE_MOVE_PUSH, Move(kFirstTankId, {1200, 900}, 45, kTick));
    const std::string shot = FrameOf(SERVER_FIRE_PUSH, Shot(kFirstTankId, {1200, 900}, 45, kTick));

    game::Connection connection;
    connection.Register(SFPID_STATE_MOVE_PUSH, IConnection::MessageHandler<oSFPID_STATE_MOVE_PUSH>(Ignore));
    connection.Register(SERVER_FIRE_PUSH, IConnection::MessageHandler<oSERVER_FIRE_PUSH>(Ignore));
    game::Session session(connection, eSession_Battle);
    const auto dispatch = [&session](const std::string& frame) {
        session.OnRecv(frame.data(), static_cast<int>(frame.size()));
    };
    const auto parse = [](auto message, const std::string& frame) {
        message.ParseFromArray(frame.data() + kHeaderSize, static_cast<int>(frame.size()) - kHeaderSize);
    };

    return FastestRatio(
        [&] {
            dispatch(move);
            dispatch(shot);
        },
        [&] {
            parse(oSFPID_STATE_MOVE_PUSH(), move);
            parse(oSERVER_FIRE_PUSH(), shot);
        });
}

}  // namespace

double MeasureDispatch() {
    // Now and then one measurement comes out far off, either way, although its fastest rounds are taken: where its
    // objects happen to lie in memory may slow one of the two all along. The median of a few leaves such a one out.
    constexpr int kMeasurements = 5;
    std::vector<double> ratios;
    for (int measurement = 0; measurement < kMeasurements; ++measurement) ratios.push_back(DispatchAgainstParsing());
    std::ranges::sort(ratios);
    return ratios[kMeasurements / 2];
}

}  // namespace bench
