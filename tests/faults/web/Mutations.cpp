#include "tests/faults/web/Mutations.h"

#include <json/json.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <sstream>

namespace faults {
namespace {

/// A reply that the game's HTTP layer reports as a failure with this status.
constexpr int kServerError = 500;
/// Stands where the replacement goes, as the writer can only write valid JSON.
constexpr const char* kPlaceholder = "\"@@hostile@@\"";
constexpr std::size_t kLongText = 100'000;

struct Hostile {
    const char* label;
    std::string json;
};

const std::vector<Hostile>& HostileValues() {
    static const std::vector<Hostile> values = {
        {"null", "null"},
        {"true", "true"},
        {"zero", "0"},
        {"minus one", "-1"},
        {"lowest int", "-2147483648"},
        {"huge number", "9223372036854775807"},
        {"huge real", "1e308"},
        {"text minus one", "\"-1\""},
        {"text huge number", "\"99999999999999999999999\""},
        {"long text", '"' + std::string(kLongText, 'W') + '"'},
        {"invalid UTF-8", "\"\xff\xfe\xc3\x28\xed\xa0\x80\xf8\x88\x80\x80\x80\""},
        {"format", "\"%s%n%s%n%x%p\""},
        {"empty array", "[]"},
        {"empty object", "{}"},
    };
    return values;
}

std::optional<Json::Value> ParseBody(const std::string& body) {
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value document;
    if (!reader->parse(body.data(), body.data() + body.size(), &document, nullptr)) return std::nullopt;
    return document;
}

std::string Write(const Json::Value& document) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, document);
}

void CollectFields(const Json::Value& node, std::vector<std::string>& path,
                   std::vector<std::vector<std::string>>& out) {
    if (node.isObject()) {
        for (const std::string& name : node.getMemberNames()) {
            path.push_back(name);
            out.push_back(path);
            CollectFields(node[name], path, out);
            path.pop_back();
        }
    } else if (node.isArray() && !node.empty()) {
        path.emplace_back("0");
        out.push_back(path);
        CollectFields(node[0], path, out);
        path.pop_back();
    }
}

constexpr const char* kFirstMember = "*";

/// The field with each "*" replaced by the name of the first member of the object that stands there.
std::vector<std::string> Resolve(const Json::Value& document, std::vector<std::string> field) {
    const Json::Value* node = &document;
    for (std::string& step : field) {
        if (step == kFirstMember && node->isObject() && !node->empty()) step = node->getMemberNames().front();
        if (node->isObject() && node->isMember(step)) {
            node = &(*node)[step];
        } else if (node->isArray() && !node->empty() && step == "0") {
            node = &(*node)[0];
        } else {
            break;
        }
    }
    return field;
}

/// The field's parent, and the field's own name in it; null when the document has no such field.
Json::Value* Parent(Json::Value& document, const std::vector<std::string>& field) {
    Json::Value* node = &document;
    for (std::size_t i = 0; i + 1 < field.size(); ++i) {
        if (node->isObject() && node->isMember(field[i])) {
            node = &(*node)[field[i]];
        } else if (node->isArray() && !node->empty() && field[i] == "0") {
            node = &(*node)[0];
        } else {
            return nullptr;
        }
    }
    const bool has = (node->isObject() && node->isMember(field.back())) ||
                     (node->isArray() && !node->empty() && field.back() == "0");
    return has ? node : nullptr;
}

Answer SpoilField(const Mutation& mutation, const std::string& goodBody) {
    std::optional<Json::Value> document = ParseBody(goodBody);
    const std::vector<std::string> field = document ? Resolve(*document, mutation.field) : mutation.field;
    Json::Value* parent = document ? Parent(*document, field) : nullptr;
    if (!parent) return {.body = goodBody};
    const std::string& name = field.back();
    if (mutation.kind == Mutation::Kind::Remove) {
        if (parent->isObject()) {
            parent->removeMember(name);
        } else {
            parent->removeIndex(0, nullptr);
        }
        return {.body = Write(*document)};
    }
    (parent->isObject() ? (*parent)[name] : (*parent)[0]) = "@@hostile@@";
    std::string body = Write(*document);
    body.replace(body.find(kPlaceholder), std::string_view(kPlaceholder).size(), mutation.replacement);
    return {.body = body};
}

}  // namespace

std::string Mutation::Name() const {
    switch (kind) {
        case Kind::Status500: return "status 500";
        case Kind::NoAnswer: return "no answer";
        case Kind::EmptyBody: return "empty body";
        case Kind::CutBody: return "cut-off body";
        case Kind::NotJson: return "not JSON";
        case Kind::Remove:
        case Kind::Replace: break;
    }
    std::ostringstream name;
    for (std::size_t i = 0; i < field.size(); ++i) name << (i ? "/" : "") << field[i];
    name << ": " << (kind == Kind::Remove ? "missing" : label);
    return name.str();
}

std::vector<Mutation> WholeBodyMutations() {
    using Kind = Mutation::Kind;
    return {{.kind = Kind::Status500},
            {.kind = Kind::NoAnswer},
            {.kind = Kind::EmptyBody},
            {.kind = Kind::CutBody},
            {.kind = Kind::NotJson}};
}

std::vector<Mutation> AllMutations(const std::string& goodBody) {
    std::vector<Mutation> mutations = WholeBodyMutations();
    const std::optional<Json::Value> document = ParseBody(goodBody);
    if (!document) return mutations;
    std::vector<std::vector<std::string>> fields;
    std::vector<std::string> path;
    CollectFields(*document, path, fields);
    for (const auto& field : fields) {
        const std::vector<Mutation> ofField = FieldMutations(field);
        mutations.insert(mutations.end(), ofField.begin(), ofField.end());
    }
    return mutations;
}

std::vector<Mutation> FieldMutations(const std::vector<std::string>& field) {
    std::vector<Mutation> mutations{{.kind = Mutation::Kind::Remove, .field = field}};
    for (const Hostile& value : HostileValues())
        mutations.push_back(
            {.kind = Mutation::Kind::Replace, .field = field, .replacement = value.json, .label = value.label});
    return mutations;
}

Answer Apply(const Mutation& mutation, const std::string& goodBody) {
    switch (mutation.kind) {
        case Mutation::Kind::Status500: return {.status = kServerError, .body = "Internal Server Error"};
        case Mutation::Kind::NoAnswer: return {.silent = true};
        case Mutation::Kind::EmptyBody: return {};
        case Mutation::Kind::CutBody: return {.body = goodBody.substr(0, goodBody.size() / 2)};
        case Mutation::Kind::NotJson: return {.body = "<html><body>502 Bad Gateway</body></html>"};
        case Mutation::Kind::Remove:
        case Mutation::Kind::Replace: break;
    }
    return SpoilField(mutation, goodBody);
}

}  // namespace faults
