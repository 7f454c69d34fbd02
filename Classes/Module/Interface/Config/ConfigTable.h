#pragma once

#include <cstdint>
#include <map>

/// The records of one table, in ascending id.
template <class Record>
struct ConfigTable : std::map<int32_t, Record> {
    /// Null when there is no such record. A 64-bit id is keyed by its low 32 bits.
    const Record* Find(int64_t id) const {
        const auto found = this->find(static_cast<int32_t>(id));
        return found == this->end() ? nullptr : &found->second;
    }
};
