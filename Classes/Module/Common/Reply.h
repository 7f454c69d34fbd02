#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "Module/Common/JsonNode.h"

namespace game {

/// An answer of the form {"code", "value"}: a reply of the web API, or the result of a battle.
class Reply {
public:
    explicit Reply(std::string_view body, long long context = 0)
        : m_document(JsonNode::Parse(body)), m_context(context) {}

    /// Nothing when the body is not JSON or has no integer "code".
    std::optional<int> Code() const { return m_document["code"].Int(); }
    bool Succeeded() const { return Code() == 0; }
    JsonNode Value() const { return m_document["value"]; }
    /// The number that was given to the `WebRequest`.
    long long Context() const { return m_context; }

private:
    JsonNode m_document;
    long long m_context;
};

/// What the player is told when a reply has this code.
struct Refusal {
    int code;
    const char* text;
};

inline constexpr Refusal kTokenError{3, "Token error"};

/// Shows the text listed for the reply's code in an alert with the button "OK". Any other reply shows nothing.
void ShowRefusal(const char* title, std::span<const Refusal> refusals, const Reply& reply);
/// The same for the many requests that only report `kTokenError`.
void ShowTokenError(const Reply& reply, const char* title = "Note");

}  // namespace game
