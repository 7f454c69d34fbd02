/*
 * Turns an account into JSON text and back. `Encode` and `Decode` choose a form by the type at
 * compile time and call themselves for whatever a value contains. For structs both go through the
 * same `VisitMembers` overload, so the two directions cannot list different members.
 */
#include "server/accounts/AccountText.h"

#include <ranges>
#include <stdexcept>
#include <type_traits>

#include "server/accounts/Descriptions.h"

namespace server {
namespace {

// Accepts a struct whether const or not, so one overload serves `Encode`, which reads, and
// `Decode`, which fills in.
template <typename T, typename Struct>
concept Is = std::same_as<std::remove_const_t<T>, Struct>;

// Each stored struct lists its members once, for both directions.
#define MEMBER(name) visit(#name, self.name)

void VisitMembers(Is<Reward> auto& self, auto visit) {
    MEMBER(kind), MEMBER(id), MEMBER(count);
}

void VisitMembers(Is<Statistics> auto& self, auto visit) {
    MEMBER(games), MEMBER(kills), MEMBER(firstPlaces), MEMBER(bestLevel), MEMBER(score);
}

void VisitMembers(Is<Standing> auto& self, auto visit) {
    MEMBER(rank), MEMBER(stars);
}

void VisitMembers(Is<Mail> auto& self, auto visit) {
    MEMBER(id), MEMBER(sentAt), MEMBER(title), MEMBER(summary), MEMBER(text), MEMBER(attachment);
}

void VisitMembers(Is<PaidOrder> auto& self, auto visit) {
    MEMBER(session), MEMBER(answer);
}

void VisitMembers(Is<Daily> auto& self, auto visit) {
    MEMBER(day), MEMBER(deeds), MEMBER(collectedTasks), MEMBER(collectedSteps), MEMBER(signedIn), MEMBER(linkVisits);
    MEMBER(expeditionProgress), MEMBER(damagedTanks);
}

void VisitMembers(Is<Season> auto& self, auto visit) {
    MEMBER(month), MEMBER(signIns), MEMBER(statistics);
}

// The member names become the stored keys, so after a renaming the old value is no longer found
// and the default is used. A member that is not listed here is not stored, as with `headUrl`.
void VisitMembers(Is<Account> auto& self, auto visit) {
    MEMBER(id), MEMBER(name), MEMBER(isBot), MEMBER(createdAt);
    MEMBER(identity), MEMBER(loginToken), MEMBER(sessionToken);
    MEMBER(level), MEMBER(exp), MEMBER(gold), MEMBER(diamonds);
    MEMBER(tanks), MEMBER(skins), MEMBER(battlesByTank), MEMBER(lastTank), MEMBER(headBoards), MEMBER(headBoard);
    MEMBER(chips), MEMBER(slots), MEMBER(plans);
    MEMBER(standing), MEMBER(allTime), MEMBER(season), MEMBER(endedSeasons), MEMBER(today), MEMBER(deeds);
    MEMBER(storyStars), MEMBER(openedChests), MEMBER(friends), MEMBER(friendRequests), MEMBER(mails);
    MEMBER(rookieGifts), MEMBER(lastRookieGiftAt), MEMBER(collectedActivityTasks), MEMBER(usedGiftCodes);
    MEMBER(shareCode), MEMBER(sharePoints), MEMBER(openOrders), MEMBER(paidOrders), MEMBER(boughtPacks);
    MEMBER(monthlyCardEnd), MEMBER(changes);
}

#undef MEMBER

template <typename T>
concept Scalar = std::is_arithmetic_v<T> || std::same_as<T, std::string>;
template <typename T>
concept Map = requires {
    typename T::mapped_type;
};

// The order of the branches matters: a string is also a range, and so is a map, so both are caught
// before the general range.
template <typename T>
Json::Value Encode(const T& value) {
    if constexpr (Scalar<T>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        // Stored as its number: `Deed::Share` is 11. Reordering an enum would change the meaning
        // of stored accounts.
        return static_cast<int>(value);
    } else if constexpr (Map<T>) {
        // A map becomes an array of pairs, as its keys need not be strings: tank 3 owned for good
        // is [[3,-1]].
        return ArrayOf(value, [](const auto& entry) {
            Json::Value pair;
            pair.append(Encode(entry.first));
            pair.append(Encode(entry.second));
            return pair;
        });
    } else if constexpr (std::ranges::range<T>) {
        return ArrayOf(value, Encode<typename T::value_type>);
    } else {
        Json::Value object;
        VisitMembers(value, [&object](const char* name, const auto& member) { object[name] = Encode(member); });
        return object;
    }
}

template <typename T>
T Decode(const Json::Value& json) {
    T value{};
    if constexpr (Scalar<T>) {
        // JsonCpp throws when the value cannot be converted to the type.
        value = json.as<T>();
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(json.asInt());
    } else if constexpr (Map<T>) {
        for (const Json::Value& pair : json) {
            // If a key occurs twice, `emplace` keeps the first.
            value.emplace(Decode<typename T::key_type>(pair[0]), Decode<typename T::mapped_type>(pair[1]));
        }
    } else if constexpr (std::ranges::range<T>) {
        // Inserting at the end suits both containers: a vector keeps the stored order, and a set
        // sorts and drops duplicates.
        for (const Json::Value& element : json) value.insert(value.end(), Decode<typename T::value_type>(element));
    } else {
        VisitMembers(value, [&json]<typename Member>(const char* name, Member& member) {
            // Lets older text be read: without "expeditionProgress" the member stays -1. Keys that
            // no member has are ignored.
            if (json.isMember(name)) member = Decode<Member>(json[name]);
        });
    }
    return value;
}

}  // namespace

std::string EncodeAccount(const Account& account) {
    return JsonText(Encode(account));
}

Account DecodeAccount(std::string_view text) {
    const Json::Value json = ParseJson(text);
    // Also catches text that does not parse, for which `ParseJson` gives null.
    if (!json.isObject()) throw std::runtime_error("a stored account is damaged");
    return Decode<Account>(json);
}

}  // namespace server
