/*
 * Lists objects that lost their last holder and deletes those still unheld when `collect` runs.
 */
#include "engine/base/Ref.h"

#include <vector>

#include "engine/base/Immortal.h"

namespace engine {
namespace {

struct Abandoned : std::vector<RefCounted*> {};

}  // namespace

void RefCounted::abandon() {
    // The flag keeps an object from being listed, and later deleted, twice.
    if (!std::exchange(m_abandoned, true)) immortal<Abandoned>().push_back(this);
}

void RefCounted::collect() {
    auto& abandoned = immortal<Abandoned>();
    while (!abandoned.empty()) {  // a destructor may abandon more
        RefCounted* object = abandoned.back();
        abandoned.pop_back();
        object->m_abandoned = false;
        if (object->m_holders == 0) delete object;
    }
}

}  // namespace engine
