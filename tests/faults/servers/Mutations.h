#pragma once

#include <google/protobuf/message.h>

#include <optional>
#include <string>
#include <vector>

namespace faults {

/// A body that a hostile server might send, and what is wrong with it.
struct HostileBody {
    std::string what;
    std::string bytes;
};

/// Bodies of one message class made from `original` (a real one, or the empty message): the empty body, and then for
/// each kind of trouble (unknown ids, 0, -1, the smallest and largest numbers, NaN and infinities, long, multi-byte,
/// format and invalid texts, broken and deep JSON, crowds of repeated fields) one body in which every field of the
/// tree has it. With `eachField`, also one body for each field alone that has it, the others as in `original`.
/// Every body fits into a frame that the game can take.
std::vector<HostileBody> HostileBodies(const google::protobuf::Message& original, bool eachField);

/// How many kinds of trouble there are.
int TroubleKinds();
/// One of the bodies of `HostileBodies`, that with the kind of trouble `kind` (modulo their number) in every field of
/// the tree; nothing when that kind changes nothing. Cheaper than making them all.
std::optional<HostileBody> TroubledBody(const google::protobuf::Message& original, int kind);

}  // namespace faults
