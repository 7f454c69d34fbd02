#include "tests/faults/servers/Hostility.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/stubs/logging.h>

#include <algorithm>
#include <cstdlib>

#include "Proto/Framework.pb.h"
#include "Proto/Game.pb.h"
#include "Proto/ProtocolID.pb.h"
#include "server/Server.h"
#include "tests/drive/Lobby.h"
#include "tests/faults/servers/Mutations.h"

namespace faults {
namespace {

using namespace std::chrono_literals;
using google::protobuf::DescriptorPool;
using google::protobuf::MessageFactory;

/// Every message that the game handles, by the name of its id; its class is the name with an "o" before it.
constexpr std::string_view kHandled[] = {
    "SERVER_ADD_FRIEND_REQ_LIST",
    "SERVER_ATTR_CHANGE_PUSH",
    "SERVER_BUFF_END_PUSH",
    "SERVER_BUFF_LIST_PUSH",
    "SERVER_BUFF_PUSH",
    "SERVER_BULLET_HIT_PUSH",
    "SERVER_CAST_SKILL_AWS",
    "SERVER_CHANGE_TARGET_PUSH",
    "SERVER_CREATE_PROP_PUSH",
    "SERVER_CREATE_TEAM_AWS",
    "SERVER_DEATH_MONSTER_INFO",
    "SERVER_DEATH_PUSH",
    "SERVER_DEL_FRIEND_AWS",
    "SERVER_ENERGY_RECOVER",
    "SERVER_EXPEDITION_RELIVE_PUSH",
    "SERVER_FIRE_PUSH",
    "SERVER_FRIEND_AGREE_PUSH",
    "SERVER_FRIEND_REQ_ERROR",
    "SERVER_GAME_ALREADY_OVER",
    "SERVER_GAME_END_PUSH",
    "SERVER_GAME_INFO",
    "SERVER_GAME_SETTLEMENT",
    "SERVER_HP_RECOVER",
    "SERVER_KPI_PUSH",
    "SERVER_LEAVE_PLOT_AWS",
    "SERVER_LEAVE_TEAM_AWS",
    "SERVER_LEAVE_TEAM_PUSH",
    "SERVER_MATCH_CANCEL_AWS",
    "SERVER_MATCH_CANCEL_PUSH",
    "SERVER_MATCH_GAME_AWS",
    "SERVER_MATCH_LEADER_READY_PUSH",
    "SERVER_MATCH_READY_AWS",
    "SERVER_MATCH_READY_PUSH",
    "SERVER_MATCH_RECV_FRIEND_AWS",
    "SERVER_MATCH_REQUEST_FRIEND_AWS",
    "SERVER_MATCH_REQUEST_FRIEND_PUSH",
    "SERVER_MATCH_TEAM_ADD_PUSH",
    "SERVER_MATCH_TEAM_INFO_PUSH",
    "SERVER_MONSTER_DEATH_PUSH",
    "SERVER_MONSTER_PUSH",
    "SERVER_PICK_PROP_PUSH",
    "SERVER_PROP_LIST_PUSH",
    "SERVER_RELIVE_PUSH",
    "SERVER_REQUEST_FRIEND_STATUS_AWS",
    "SERVER_REQUEST_NEARBY_FRIENDS_AWS",
    "SERVER_TRACE_TEST",
    "SERVER_WARNING_PUSH",
    "SFPID_CHAT_AWS",
    "SFPID_GATE_INFO_PUSH",
    "SFPID_LOGIN_AWS",
    "SFPID_STATE_MOVE_CORRECT_PUSH",
    "SFPID_STATE_MOVE_PUSH",
    "SFPID_TICK_SYNC_AWS",
};

struct Handled {
    short id;
    const google::protobuf::Message* prototype;
};

const std::vector<Handled>& HandledMessages() {
    static const std::vector<Handled> messages = [] {
        std::vector<Handled> found;
        // Asking for the enums' descriptors makes sure that their files are linked and known to the pool.
        const google::protobuf::EnumDescriptor* ids[] = {SFPID_descriptor(), MatchServerID_descriptor(),
                                                         BattleServerID_descriptor(), ServerFriend_descriptor()};
        const DescriptorPool& pool = *DescriptorPool::generated_pool();
        for (const std::string_view name : kHandled) {
            const google::protobuf::EnumValueDescriptor* value = nullptr;
            for (const auto* enumeration : ids) value = value ? value : enumeration->FindValueByName(std::string(name));
            const auto* type = pool.FindMessageTypeByName("o" + std::string(name));
            if (!value || !type) throw std::logic_error("no message " + std::string(name));
            found.push_back(
                {static_cast<short>(value->number()), MessageFactory::generated_factory()->GetPrototype(type)});
        }
        // In the order of their numbers: battle pushes before the team and match answers, which may lead out of a
        // battle, so that a battle meets as many as it can.
        std::ranges::sort(found, {}, &Handled::id);
        return found;
    }();
    return messages;
}

constexpr Relay::Link kLinks[] = {Relay::kLogin, Relay::kGate, Relay::kBattle};
/// What the servers have to settle after an assault before the game is asked to go on.
constexpr auto kCalm = 2s;
/// A battle ends by itself, so leaving may take one whole battle and its results.
constexpr std::chrono::milliseconds kMostToLeave = 240s;

}  // namespace

Form Form::FromEnvironment() {
    const char* form = std::getenv("TANK_HOSTILE_SERVERS");
    if (form && std::string_view(form) == "all") return {.everything = true, .bodiesPerId = 0};
    return {};
}

Hostility::Hostility(server::Preset preset, int battleSeconds) : m_form(Form::FromEnvironment()) {
    // Bodies that do not parse are meant, and the game's failed check says enough; the library need not say it too.
    google::protobuf::SetLogHandler(nullptr);
    m_run = std::make_unique<drive::GameRun>(drive::RunOptions{
        .server = {.preset = preset, .battleSeconds = battleSeconds, .seed = 7, .announced = m_relay.Ports()},
        .pump = [this] { m_relay.Pump(); }});
    m_relay.Aim(m_run->Server().Listening());
}

std::vector<Message> Hostility::Hostile(std::string_view scene, short id, int round) const {
    const google::protobuf::Message* prototype = nullptr;
    for (const Handled& handled : HandledMessages()) {
        if (handled.id == id) prototype = handled.prototype;
    }
    if (!prototype) return {};  // no module reads the message, so there is nothing to spoil
    // A real body that the server sent reaches further into a handler than one made from nothing.
    std::unique_ptr<google::protobuf::Message> original(prototype->New());
    if (const std::string* heard = m_relay.Heard(id)) original->ParseFromString(*heard);

    std::vector<Message> messages;
    const auto take = [&](const HostileBody& body) { messages.push_back({id, body.bytes}); };
    if (m_form.bodiesPerId == 0) {
        std::ranges::for_each(HostileBodies(*original, m_form.everything), take);
    } else {
        // The sample moves on from scene to scene, so that the short form still shows every kind somewhere.
        messages.push_back({id, ""});
        for (int n = 1; n < m_form.bodiesPerId; ++n) {
            const int kind = round * m_form.bodiesPerId + n + static_cast<int>(scene.size());
            if (const std::optional<HostileBody> body = TroubledBody(*original, kind)) take(*body);
        }
    }
    if (const std::string* heard = m_relay.Heard(id)) messages.push_back({id, *heard});
    return messages;
}

void Hostility::AssaultTheLogin() {
    std::vector<Message> all;
    for (const Handled& handled : HandledMessages()) {
        std::ranges::move(Hostile("login", handled.id, m_round), std::back_inserter(all));
        m_idsSent.push_back(handled.id);
    }
    m_bodies += static_cast<int>(all.size());
    m_relay.InjectOnConnect(Relay::kLogin, std::move(all));
}

void Hostility::Assault(std::string_view scene) {
    ++m_round;
    for (const Handled& handled : HandledMessages()) {
        const std::vector<Message> messages = Hostile(scene, handled.id, m_round);
        for (const Relay::Link link : kLinks) {
            if (!m_relay.IsOpen(link)) continue;
            m_relay.Inject(link, messages);
            m_bodies += static_cast<int>(messages.size());
        }
        if (std::ranges::find(m_idsSent, handled.id) == m_idsSent.end()) m_idsSent.push_back(handled.id);
        Player().Step(false);
        Player().Step(false);
    }
    m_relay.InjectOnConnect(Relay::kLogin, {});
    Player().Wait(kCalm);
}

void Hostility::Leave() {
    drive::ReturnToLobby(Player(), kMostToLeave);
}

}  // namespace faults
