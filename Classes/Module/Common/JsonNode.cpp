/*
 * Wraps jsoncpp so that a document is parsed once and then shared by the nodes that point into it.
 * Each reader tests the type before it converts, since jsoncpp's own conversions throw on a
 * mismatch; a missing node fails that test too, which is what lets long paths be chained.
 * `JsonFields` builds on this and remembers whether a read has failed.
 */
#include "Module/Common/JsonNode.h"

#include <json/json.h>

#include "Public/Tools.h"

namespace game {
namespace {

constexpr int kMaxDepth = 64;

}  // namespace

JsonNode::JsonNode(Json::Value document) : m_value(std::make_shared<const Json::Value>(std::move(document))) {}

JsonNode JsonNode::Parse(std::string_view text) {
    if (text.empty()) return {};
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    // The reader recurses for nested values, so this limit also bounds how much of the call stack
    // a document can take.
    builder["stackLimit"] = kMaxDepth;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value document;
    try {
        if (!reader->parse(text.data(), text.data() + text.size(), &document, nullptr)) return {};
    } catch (const Json::Exception&) {  // how the reader reports too deep a nesting
        return {};
    }
    return JsonNode(std::move(document));
}

bool JsonNode::IsObject() const {
    return m_value && m_value->isObject();
}

bool JsonNode::IsArray() const {
    return m_value && m_value->isArray();
}

JsonNode JsonNode::operator[](std::string_view key) const {
    // `find` may be asked only of an object, hence the test first. It gives null for an absent
    // key, while a member that holds JSON null gives a node that exists but that none of the typed
    // readers accept.
    const Json::Value* member = IsObject() ? m_value->find(key.data(), key.data() + key.size()) : nullptr;
    return member ? Child(*member) : JsonNode();
}

std::vector<JsonNode> JsonNode::Items() const {
    std::vector<JsonNode> items;
    if (!IsArray()) return items;
    for (const Json::Value& item : *m_value) items.push_back(Child(item));
    return items;
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::Members() const {
    std::vector<std::pair<std::string, JsonNode>> members;
    if (!IsObject()) return members;
    // jsoncpp keeps members sorted by key, so they come in that order and not in the order of the
    // text.
    for (auto member = m_value->begin(); member != m_value->end(); ++member) {
        members.emplace_back(member.name(), Child(*member));
    }
    return members;
}

std::optional<std::string> JsonNode::Text() const {
    if (!m_value || !m_value->isString()) return std::nullopt;
    return m_value->asString();
}

std::optional<bool> JsonNode::Bool() const {
    if (!m_value || !m_value->isBool()) return std::nullopt;
    return m_value->asBool();
}

std::optional<int> JsonNode::Int() const {
    // jsoncpp judges by value: 7 and 7.0 both pass, 7.5 and 3000000000 do not. The test must
    // precede `asInt`, which throws for what does not fit.
    if (!m_value || !m_value->isInt()) return std::nullopt;
    return m_value->asInt();
}

std::optional<long long> JsonNode::Int64() const {
    if (!m_value || !m_value->isInt64()) return std::nullopt;
    return m_value->asInt64();
}

std::optional<int> JsonNode::TextInt() const {
    const auto text = Text();
    if (!text) return std::nullopt;
    return tools::StringAsInt(text->c_str());
}

std::optional<long long> JsonNode::TextInt64() const {
    const auto text = Text();
    if (!text) return std::nullopt;
    return tools::StringAsInt64(text->c_str());
}

std::optional<int> JsonNode::AnyInt() const {
    const auto number = Int();
    // A JSON number outside the range of `int` gives nothing here, as it is no string either.
    return number ? number : TextInt();
}

JsonNode JsonNode::Child(const Json::Value& value) const {
    JsonNode child;
    // The pointer aims at the child but shares ownership of the whole document with this node.
    // Nothing is copied, and the child stays valid after its parent node is gone.
    child.m_value = std::shared_ptr<const Json::Value>(m_value, &value);
    return child;
}

JsonNode JsonFields::Array(std::string_view key) {
    JsonNode member = m_object[key];
    // The member is returned even when it has the wrong type; its `Items` are then empty, so a
    // caller may loop first and ask `Complete` afterwards.
    if (!member.IsArray()) m_complete = false;
    return member;
}

JsonNode JsonFields::Object(std::string_view key) {
    JsonNode member = m_object[key];
    if (!member.IsObject()) m_complete = false;
    return member;
}

}  // namespace game
