#pragma once

#include <string>
#include <vector>

namespace faults {

/// What goes back to the game in place of a good reply.
struct Answer {
    int status = 200;
    std::string body = {};
    /// Nothing goes out, and the connection stays open until the client gives up.
    bool silent = false;
};

/// One way to spoil a good reply: the whole of it, or one field of its JSON.
struct Mutation {
    enum class Kind { Status500, NoAnswer, EmptyBody, CutBody, NotJson, Remove, Replace };

    Kind kind = Kind::Status500;
    /// Member names and array indexes from the top of the document down to the field.
    std::vector<std::string> field = {};
    /// JSON text for `Replace`, not necessarily valid UTF-8.
    std::string replacement = {};
    /// Of the replacement, for the name.
    std::string label = {};

    /// Such as "value/tanks/0/tank_id: huge number".
    std::string Name() const;
};

/// Every field of the body, each missing and each replaced by each kind of hostile value, after the spoilers of the
/// whole body. Of an array only the first item is gone into, as the others have its shape.
std::vector<Mutation> AllMutations(const std::string& goodBody);

/// The field missing, and replaced by each kind of hostile value. A step "*" stands for the first member of an object,
/// such as a map's first entry, whatever its name.
std::vector<Mutation> FieldMutations(const std::vector<std::string>& field);

/// The mutations of the body as a whole.
std::vector<Mutation> WholeBodyMutations();

/// A good reply, spoiled. A field that the reply does not have leaves it as it is.
Answer Apply(const Mutation& mutation, const std::string& goodBody);

}  // namespace faults
