#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>

#include "Module/Common/WebRequest.h"

namespace game {

/// What is fixed about one of the lobby's web requests.
struct LobbyRequest {
    int id = 0;
    const char* path = "";
    /// Null for no waiting overlay.
    const char* waitingText = "";
    std::span<const Refusal> refusals = {};
    /// Otherwise a reply that arrives outside the lobby is dropped.
    bool inAnyScene = false;
    /// A request that hands out rewards, which goes one at a time.
    WebRequest::Spends spends = WebRequest::Spends::No;
};

/// The refusals of a request that only reports a wrong token.
inline constexpr Refusal kOnlyTokenError[] = {kTokenError};

/// The base of the lobby and of its panels, whose requests all go out and come back the same way.
class LobbyResponder : public WebResponder {
protected:
    using Param = std::pair<const char*, std::string>;
    using ValueHandler = std::function<void(const JsonNode& value)>;

    /// Posts the account, the parameters and the token. `subject` is the id of what the request is about.
    void Send(const LobbyRequest& request, std::initializer_list<Param> params = {}, int subject = 0);

    /// `onValue` gets the "value" of a success. After a transport error `repeat`, if any, gets the request's subject.
    void Register(const LobbyRequest& request, ValueHandler onValue, std::function<void(int subject)> repeat);
    /// For a request without parameters, which is repeated as it is.
    void Register(const LobbyRequest& request, ValueHandler onValue);
};

}  // namespace game
