#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Json {
class Value;
}

namespace game {

/// A place in a JSON document that came from outside. Nothing here throws: whatever is missing or of another type
/// reads as nothing, however deep the path.
///
///     const std::optional<int> liveness = reply.Value()["active"]["active"].Int();
///
/// A node keeps its document alive, so it may be stored, and is cheap to copy.
class JsonNode {
public:
    /// A missing node.
    JsonNode() = default;
    explicit JsonNode(Json::Value document);
    /// A missing node when the text is not JSON, or nests deeper than any reply does.
    static JsonNode Parse(std::string_view text);

    bool Exists() const { return m_value != nullptr; }
    bool IsObject() const;
    bool IsArray() const;

    JsonNode operator[](std::string_view key) const;
    /// None unless this is an array.
    std::vector<JsonNode> Items() const;
    /// None unless this is an object.
    std::vector<std::pair<std::string, JsonNode>> Members() const;

    std::optional<std::string> Text() const;
    std::optional<bool> Bool() const;
    /// A JSON integer that fits: 7, but not "7".
    std::optional<int> Int() const;
    std::optional<long long> Int64() const;
    /// A number in a JSON string, as the web API sends most: "7", but not 7. A string without digits is 0.
    std::optional<int> TextInt() const;
    std::optional<long long> TextInt64() const;
    /// Either 7 or "7".
    std::optional<int> AnyInt() const;

private:
    JsonNode Child(const Json::Value& value) const;

    std::shared_ptr<const Json::Value> m_value;
};

/// Reads a record that counts only when every member has its type. The readers are `JsonNode`'s; one that fails gives
/// a blank value and spoils the record.
///
///     JsonFields fields(item);
///     return fields.IfComplete(Purchase{.tankId = fields.TextInt("tank_id"), .name = fields.Text("name")});
class JsonFields {
public:
    explicit JsonFields(JsonNode object) : m_object(std::move(object)) {}

    std::string Text(std::string_view key) { return Require(m_object[key].Text()); }
    bool Bool(std::string_view key) { return Require(m_object[key].Bool()); }
    int Int(std::string_view key) { return Require(m_object[key].Int()); }
    long long Int64(std::string_view key) { return Require(m_object[key].Int64()); }
    int TextInt(std::string_view key) { return Require(m_object[key].TextInt()); }
    long long TextInt64(std::string_view key) { return Require(m_object[key].TextInt64()); }
    int AnyInt(std::string_view key) { return Require(m_object[key].AnyInt()); }
    JsonNode Array(std::string_view key);
    JsonNode Object(std::string_view key);

    /// Whether every read so far has succeeded.
    bool Complete() const { return m_complete; }

    template <class Record>
    std::optional<Record> IfComplete(Record record) const {
        if (!m_complete) return std::nullopt;
        return record;
    }

private:
    template <class Value>
    Value Require(std::optional<Value> value) {
        if (!value) m_complete = false;
        return std::move(value).value_or(Value{});
    }

    JsonNode m_object;
    bool m_complete = true;
};

}  // namespace game
