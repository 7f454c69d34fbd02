#include "tests/faults/servers/Mutations.h"

#include <google/protobuf/stubs/logging.h>
#include <json/json.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <set>

namespace faults {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

/// The game's receive buffer takes 131,072 bytes; a frame beyond it ends the connection, which is not the point here.
constexpr std::size_t kMostBody = 120'000;
constexpr std::size_t kLongestText = 4000;
constexpr int kMostCrowd = 10'000;
/// Numbers are small on the wire, so of a repeated number there are fewer.
constexpr int kMostNumbers = 2000;
constexpr int kDeepJson = 100'000;
/// Of a repeated field, only so many elements are troubled; the rest keep what they had.
constexpr int kMostTroubledElements = 64;

enum class Trouble {
    kUnknownId,
    kZero,
    kMinusOne,
    kSmallest,
    kLargest,
    kNaN,
    kInfinity,
    kMinusInfinity,
    kLongText,
    kWideText,
    kFormat,
    kInvalidUtf8,
    kBrokenJson,
    kDeepJson,
    kJsonOfTexts,
    kJsonOfNumbers,
    kJsonOfNulls,
    kJsonOfLists,
    kCrowd,
};

struct Kind {
    Trouble trouble;
    const char* what;
};

constexpr Kind kKinds[] = {
    {Trouble::kUnknownId, "unknown ids"},
    {Trouble::kZero, "zero"},
    {Trouble::kMinusOne, "minus one"},
    {Trouble::kSmallest, "smallest numbers"},
    {Trouble::kLargest, "largest numbers"},
    {Trouble::kNaN, "NaN"},
    {Trouble::kInfinity, "infinity"},
    {Trouble::kMinusInfinity, "minus infinity"},
    {Trouble::kLongText, "long texts"},
    {Trouble::kWideText, "long multi-byte texts"},
    {Trouble::kFormat, "format texts"},
    {Trouble::kInvalidUtf8, "invalid UTF-8"},
    {Trouble::kBrokenJson, "broken JSON"},
    {Trouble::kDeepJson, "deep JSON"},
    {Trouble::kJsonOfTexts, "JSON of texts"},
    {Trouble::kJsonOfNumbers, "JSON of huge numbers"},
    {Trouble::kJsonOfNulls, "JSON of nulls"},
    {Trouble::kJsonOfLists, "JSON of lists"},
    {Trouble::kCrowd, "crowds"},
};

template <typename T>
std::optional<T> Integer(Trouble trouble) {
    using Limits = std::numeric_limits<T>;
    switch (trouble) {
        case Trouble::kUnknownId: return static_cast<T>(sizeof(T) == 8 ? 98'765'432'109'876LL : 987'654'321);
        case Trouble::kZero: return T{0};
        case Trouble::kMinusOne: return static_cast<T>(-1);
        case Trouble::kSmallest: return Limits::min();
        case Trouble::kLargest: return Limits::max();
        default: return std::nullopt;
    }
}

template <typename T>
std::optional<T> Real(Trouble trouble) {
    using Limits = std::numeric_limits<T>;
    switch (trouble) {
        case Trouble::kUnknownId: return T(12345.5);
        case Trouble::kZero: return T(0);
        case Trouble::kMinusOne: return T(-1);
        case Trouble::kSmallest: return Limits::lowest();
        case Trouble::kLargest: return Limits::max();
        case Trouble::kNaN: return Limits::quiet_NaN();
        case Trouble::kInfinity: return Limits::infinity();
        case Trouble::kMinusInfinity: return -Limits::infinity();
        default: return std::nullopt;
    }
}

std::optional<int> EnumNumber(Trouble trouble) {
    switch (trouble) {
        case Trouble::kUnknownId: return 12345;
        case Trouble::kMinusOne: return -1;
        case Trouble::kSmallest: return std::numeric_limits<int>::min();
        case Trouble::kLargest: return std::numeric_limits<int>::max();
        default: return std::nullopt;
    }
}

Json::Value EveryLeaf(const Json::Value& value, const Json::Value& leaf) {
    if (!value.isArray() && !value.isObject()) return leaf;
    Json::Value changed = value;
    for (Json::Value& member : changed) member = EveryLeaf(member, leaf);
    return changed;
}

/// The JSON troubles change a text that holds JSON leaf by leaf, and give other texts nothing.
std::optional<std::string> JsonText(const std::string& original, Trouble trouble) {
    Json::Value parsed;
    Json::Reader reader;
    if (!reader.parse(original, parsed, false) || !(parsed.isArray() || parsed.isObject())) return std::nullopt;
    Json::Value leaf;
    switch (trouble) {
        case Trouble::kJsonOfTexts: leaf = "%s%n%s"; break;
        case Trouble::kJsonOfNumbers: leaf = 1e300; break;
        case Trouble::kJsonOfNulls: break;
        case Trouble::kJsonOfLists: leaf = Json::Value(Json::arrayValue); break;
        default: return std::nullopt;
    }
    return Json::FastWriter().write(EveryLeaf(parsed, leaf));
}

std::string Repeated(std::string_view piece, std::size_t bytes) {
    std::string text;
    while (text.size() + piece.size() <= bytes) text += piece;
    return text;
}

std::optional<std::string> Text(const std::string& original, Trouble trouble, std::size_t length) {
    switch (trouble) {
        case Trouble::kUnknownId: return "nobody";
        case Trouble::kZero: return "";
        case Trouble::kLongText: return Repeated("W", length);
        case Trouble::kWideText: return Repeated("\xE5\x9D\xA6\xE5\x85\x8B", length);
        case Trouble::kFormat: return "%s%n%s%n%x%p%s%99999d";
        case Trouble::kInvalidUtf8: return "\xC3\x28\xFF\xFE";
        case Trouble::kBrokenJson: return R"({"rows":[{"a":)";
        case Trouble::kDeepJson: return Repeated("[", std::min<std::size_t>(kDeepJson, length * 25));
        default: return JsonText(original, trouble);
    }
}

/// Walks the message tree and gives one leaf, or every leaf, the trouble. Leaves are numbered in the order of the
/// walk, which is the same for the same original.
class Troubler {
public:
    Troubler(Trouble trouble, int onlyLeaf, std::size_t textLength)
        : m_trouble(trouble), m_onlyLeaf(onlyLeaf), m_textLength(textLength) {}

    void Walk(Message& message) {
        const Reflection& reflection = *message.GetReflection();
        const auto& type = *message.GetDescriptor();
        for (int i = 0; i < type.field_count(); ++i) {
            const FieldDescriptor& field = *type.field(i);
            if (field.cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
                WalkMessages(message, reflection, field);
            } else if (m_trouble == Trouble::kCrowd) {
                if (field.is_repeated() && Takes()) Crowd(message, reflection, field);
            } else if (field.is_repeated()) {
                if (reflection.FieldSize(message, &field) == 0) AddScalar(message, reflection, field);
                for (int e = 0; e < std::min(reflection.FieldSize(message, &field), kMostTroubledElements); ++e) {
                    if (Takes()) m_changed |= SetScalar(message, reflection, field, e);
                }
            } else if (Takes()) {
                m_changed |= SetScalar(message, reflection, field, -1);
            }
        }
    }

    bool Changed() const { return m_changed; }
    int Leaves() const { return m_leaf; }

private:
    bool Takes() { return m_onlyLeaf < 0 || m_leaf++ == m_onlyLeaf; }

    void WalkMessages(Message& message, const Reflection& reflection, const FieldDescriptor& field) {
        if (!field.is_repeated()) return Walk(*reflection.MutableMessage(&message, &field));
        if (reflection.FieldSize(message, &field) == 0) reflection.AddMessage(&message, &field);
        const int walked = m_onlyLeaf < 0 ? std::min(reflection.FieldSize(message, &field), kMostTroubledElements) : 1;
        for (int e = 0; e < walked; ++e) Walk(*reflection.MutableRepeatedMessage(&message, &field, e));
        if (m_trouble == Trouble::kCrowd && Takes()) Crowd(message, reflection, field);
    }

    /// Fills the repeated field with copies of its first element, as far as the body has room.
    void Crowd(Message& message, const Reflection& reflection, const FieldDescriptor& field) {
        if (field.cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) {
            if (reflection.FieldSize(message, &field) == 0) AddScalar(message, reflection, field);
            for (int n = 0; n < kMostNumbers; ++n) AddScalar(message, reflection, field);
            m_changed = true;
            return;
        }
        const std::unique_ptr<Message> first(reflection.GetRepeatedMessage(message, &field, 0).New());
        first->CopyFrom(reflection.GetRepeatedMessage(message, &field, 0));
        const std::size_t each = first->ByteSizeLong() + 4;
        const std::size_t room = kMostBody / 4 / each;
        for (std::size_t n = 1; n < std::min<std::size_t>(room, kMostCrowd); ++n) {
            reflection.AddMessage(&message, &field)->CopyFrom(*first);
        }
        m_changed = true;
    }

    void AddScalar(Message& message, const Reflection& reflection, const FieldDescriptor& field) {
        switch (field.cpp_type()) {
            case FieldDescriptor::CPPTYPE_INT32: return reflection.AddInt32(&message, &field, 987'654'321);
            case FieldDescriptor::CPPTYPE_INT64: return reflection.AddInt64(&message, &field, 98'765'432'109'876LL);
            case FieldDescriptor::CPPTYPE_UINT32: return reflection.AddUInt32(&message, &field, 987'654'321);
            case FieldDescriptor::CPPTYPE_UINT64: return reflection.AddUInt64(&message, &field, 98'765'432'109'876ULL);
            case FieldDescriptor::CPPTYPE_FLOAT: return reflection.AddFloat(&message, &field, 1);
            case FieldDescriptor::CPPTYPE_DOUBLE: return reflection.AddDouble(&message, &field, 1);
            case FieldDescriptor::CPPTYPE_BOOL: return reflection.AddBool(&message, &field, true);
            case FieldDescriptor::CPPTYPE_ENUM: return reflection.AddEnumValue(&message, &field, 1);
            case FieldDescriptor::CPPTYPE_STRING: return reflection.AddString(&message, &field, "nobody");
            case FieldDescriptor::CPPTYPE_MESSAGE: return;
        }
    }

    /// Sets element `e` of a repeated field, or the singular field when `e` is -1; false when the trouble does not
    /// apply to the field's type.
    bool SetScalar(Message& m, const Reflection& r, const FieldDescriptor& f, int e) {
        const bool many = e >= 0;
        switch (f.cpp_type()) {
            case FieldDescriptor::CPPTYPE_INT32:
                return Set<std::int32_t>(Integer<std::int32_t>(m_trouble), [&](std::int32_t v) {
                    many ? r.SetRepeatedInt32(&m, &f, e, v) : r.SetInt32(&m, &f, v);
                });
            case FieldDescriptor::CPPTYPE_INT64:
                return Set<std::int64_t>(Integer<std::int64_t>(m_trouble), [&](std::int64_t v) {
                    many ? r.SetRepeatedInt64(&m, &f, e, v) : r.SetInt64(&m, &f, v);
                });
            case FieldDescriptor::CPPTYPE_UINT32:
                return Set<std::uint32_t>(Integer<std::uint32_t>(m_trouble), [&](std::uint32_t v) {
                    many ? r.SetRepeatedUInt32(&m, &f, e, v) : r.SetUInt32(&m, &f, v);
                });
            case FieldDescriptor::CPPTYPE_UINT64:
                return Set<std::uint64_t>(Integer<std::uint64_t>(m_trouble), [&](std::uint64_t v) {
                    many ? r.SetRepeatedUInt64(&m, &f, e, v) : r.SetUInt64(&m, &f, v);
                });
            case FieldDescriptor::CPPTYPE_FLOAT:
                return Set<float>(Real<float>(m_trouble),
                                  [&](float v) { many ? r.SetRepeatedFloat(&m, &f, e, v) : r.SetFloat(&m, &f, v); });
            case FieldDescriptor::CPPTYPE_DOUBLE:
                return Set<double>(Real<double>(m_trouble), [&](double v) {
                    many ? r.SetRepeatedDouble(&m, &f, e, v) : r.SetDouble(&m, &f, v);
                });
            case FieldDescriptor::CPPTYPE_BOOL: {
                if (m_trouble != Trouble::kZero && m_trouble != Trouble::kLargest) return false;
                const bool value = m_trouble == Trouble::kLargest;
                many ? r.SetRepeatedBool(&m, &f, e, value) : r.SetBool(&m, &f, value);
                return true;
            }
            case FieldDescriptor::CPPTYPE_ENUM:
                return Set<int>(EnumNumber(m_trouble), [&](int v) {
                    many ? r.SetRepeatedEnumValue(&m, &f, e, v) : r.SetEnumValue(&m, &f, v);
                });
            case FieldDescriptor::CPPTYPE_STRING: {
                const std::string original = many ? r.GetRepeatedString(m, &f, e) : r.GetString(m, &f);
                return Set<std::string>(Text(original, m_trouble, m_textLength), [&](std::string v) {
                    many ? r.SetRepeatedString(&m, &f, e, std::move(v)) : r.SetString(&m, &f, std::move(v));
                });
            }
            case FieldDescriptor::CPPTYPE_MESSAGE: return false;
        }
        return false;
    }

    template <typename T, typename Setter>
    static bool Set(std::optional<T> value, const Setter& set) {
        if (!value) return false;
        set(std::move(*value));
        return true;
    }

    Trouble m_trouble;
    int m_onlyLeaf;
    std::size_t m_textLength;
    int m_leaf = 0;
    bool m_changed = false;
};

/// The original with the trouble, shortening its texts until it fits; nothing when the trouble changes nothing.
std::optional<std::string> Troubled(const Message& original, Trouble trouble, int onlyLeaf) {
    for (std::size_t length = kLongestText; length > 0; length /= 4) {
        const std::unique_ptr<Message> copy(original.New());
        copy->CopyFrom(original);
        Troubler troubler(trouble, onlyLeaf, length);
        troubler.Walk(*copy);
        if (!troubler.Changed()) return std::nullopt;
        if (copy->ByteSizeLong() <= kMostBody) return copy->SerializeAsString();
    }
    return std::nullopt;
}

int LeafCount(const Message& original) {
    const std::unique_ptr<Message> copy(original.New());
    copy->CopyFrom(original);
    Troubler counter(Trouble::kZero, std::numeric_limits<int>::max(), 0);
    counter.Walk(*copy);
    return counter.Leaves();
}

/// Invalid UTF-8 is meant; the library need not say so each time.
class Quiet {
public:
    Quiet() : m_log(google::protobuf::SetLogHandler(nullptr)) {}
    ~Quiet() { google::protobuf::SetLogHandler(m_log); }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

private:
    google::protobuf::LogHandler* const m_log;
};

std::vector<HostileBody> MakeBodies(const Message& original, bool eachField) {
    std::vector<HostileBody> bodies{{"empty", ""}};
    std::set<std::string> seen{""};
    const auto add = [&](std::string what, std::optional<std::string> bytes) {
        if (bytes && seen.insert(*bytes).second) bodies.push_back({std::move(what), std::move(*bytes)});
    };
    for (const Kind& kind : kKinds) add(kind.what, Troubled(original, kind.trouble, -1));
    if (!eachField) return bodies;
    const int leaves = LeafCount(original);
    for (int leaf = 0; leaf < leaves; ++leaf) {
        for (const Kind& kind : kKinds) {
            add(std::string(kind.what) + " in field " + std::to_string(leaf), Troubled(original, kind.trouble, leaf));
        }
    }
    return bodies;
}

}  // namespace

std::vector<HostileBody> HostileBodies(const Message& original, bool eachField) {
    const Quiet quiet;
    return MakeBodies(original, eachField);
}

int TroubleKinds() {
    return static_cast<int>(std::size(kKinds));
}

std::optional<HostileBody> TroubledBody(const Message& original, int kind) {
    const Quiet quiet;
    const Kind& chosen = kKinds[kind % TroubleKinds()];
    std::optional<std::string> bytes = Troubled(original, chosen.trouble, -1);
    if (!bytes) return std::nullopt;
    return HostileBody{chosen.what, std::move(*bytes)};
}

}  // namespace faults
