#include "tests/faults/servers/Hostility.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/stubs/logging.h>
#include <google/protobuf/text_format.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <utility>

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

/// What a message holds where the game reads a text of it as JSON, for as long as no server has sent one: without a
/// JSON text to spoil, the troubles of JSON would change nothing. As the gate describes a new friend.
constexpr std::pair<std::string_view, std::string_view> kStandIns[] = {
    {"SERVER_FRIEND_AGREE_PUSH",
     R"(friend_detail: '{"target":"1001","name":"Rook","level":"7","rank_id":"2","star":"1","tank_id":"1",)"
     R"("head_board":"0","headimgurl":""}' is_pop: yes_pop)"},
};

struct Handled {
    short id;
    const google::protobuf::Message* prototype;
    /// Spoiled until the server has sent a body of the id: the empty message, or what stands in for a real one.
    std::unique_ptr<google::protobuf::Message> standIn;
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
            const google::protobuf::Message* prototype = MessageFactory::generated_factory()->GetPrototype(type);
            std::unique_ptr<google::protobuf::Message> standIn(prototype->New());
            for (const auto& [message, text] : kStandIns) {
                if (message == name && !google::protobuf::TextFormat::ParseFromString(std::string(text), standIn.get()))
                    throw std::logic_error("no stand-in for " + std::string(name));
            }
            found.push_back({static_cast<short>(value->number()), prototype, std::move(standIn)});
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
        .data = m_surroundings.Data(),
        .server = {.preset = preset, .battleSeconds = battleSeconds, .seed = 7, .announced = m_relay.Ports()},
        .pump = [this] { m_relay.Pump(); }});
    m_relay.Aim(m_run->Server().Listening());
}

Hostility::Salvo Hostility::Hostile(short id) {
    const auto handled = std::ranges::find(HandledMessages(), id, &Handled::id);
    if (handled == HandledMessages().end()) return {};  // no module reads the message, so there is nothing to spoil
    // A real body that the server sent reaches further into a handler than one made from nothing.
    std::unique_ptr<google::protobuf::Message> original(handled->prototype->New());
    const std::string* heard = m_relay.Heard(id);
    if (heard) {
        original->ParseFromString(*heard);
    } else {
        original->CopyFrom(*handled->standIn);
    }

    Salvo salvo;
    const auto take = [&](const HostileBody& body) { salvo.messages.push_back({id, body.bytes}); };
    if (m_form.bodiesPerId == 0) {
        std::ranges::for_each(HostileBodies(*original, m_form.everything), take);
    } else {
        salvo.messages.push_back({id, ""});
        for (int n = 1; n < m_form.bodiesPerId; ++n) {
            if (const std::optional<HostileBody> body = NextTroubled(*original, salvo.troubles)) take(*body);
        }
    }
    if (heard) salvo.messages.push_back({id, *heard});
    return salvo;
}

/// The sample moves on from id to id and scene to scene, and a kind that changes nothing in a body gives its turn to
/// the next. Kinds that no body has carried yet come first, so that the short form shows every kind somewhere.
std::optional<HostileBody> Hostility::NextTroubled(const google::protobuf::Message& original,
                                                   std::vector<int>& troubles) {
    std::vector<int> order;
    for (int kind = 0; kind < TroubleKinds(); ++kind) {
        if (!m_troublesSent.contains(kind)) order.push_back(kind);
    }
    for (int turn = 0; turn < TroubleKinds(); ++turn) order.push_back((m_nextTrouble + turn) % TroubleKinds());
    for (const int kind : order) {
        if (std::ranges::find(troubles, kind) != troubles.end()) continue;
        std::optional<HostileBody> body = TroubledBody(original, kind);
        // A body that the trouble leaves empty, as zeros do, repeats the empty one.
        if (!body || body->bytes.empty()) continue;
        m_nextTrouble = kind + 1;
        troubles.push_back(kind);
        return body;
    }
    return std::nullopt;
}

void Hostility::Sent(const Salvo& salvo) {
    m_troublesSent.insert(salvo.troubles.begin(), salvo.troubles.end());
}

void Hostility::AssaultTheLogin() {
    std::vector<Message> all;
    for (const Handled& handled : HandledMessages()) {
        Salvo salvo = Hostile(handled.id);
        std::ranges::move(salvo.messages, std::back_inserter(all));
        // The login's connection opens as the game starts, and takes them all first.
        Sent(salvo);
        m_idsSent.push_back(handled.id);
    }
    m_bodies += static_cast<int>(all.size());
    m_relay.InjectOnConnect(Relay::kLogin, std::move(all));
}

void Hostility::Assault() {
    for (const Handled& handled : HandledMessages()) {
        const Salvo salvo = Hostile(handled.id);
        for (const Relay::Link link : kLinks) {
            if (!m_relay.IsOpen(link)) continue;
            m_relay.Inject(link, salvo.messages);
            m_bodies += static_cast<int>(salvo.messages.size());
            Sent(salvo);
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
