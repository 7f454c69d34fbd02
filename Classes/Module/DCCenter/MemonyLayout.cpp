/*
 * Lays out a memory block one descriptor at a time, so that sizes 8, 4 and 8 get offsets 0, 8 and
 * 12 and a block of 20 bytes.
 */
#include "Module/DCCenter/MemonyLayout.h"

#include <utility>

#include "API/ICore.h"

namespace game {

const dc::layout& MemonyLayout::AddLayout(dc::layout descriptor) {
    descriptor.index = static_cast<std::int16_t>(m_descriptors.size());
    descriptor.offset = m_size;
    m_size += descriptor.size;
    // The next call may move the elements, so the returned reference is good only until then.
    return m_descriptors.emplace_back(descriptor);
}

const dc::layout* MemonyLayout::Query(int index) const {
    if (!TCHECK(index >= 0 && std::cmp_less(index, m_descriptors.size()), "column index over flow")) return nullptr;
    return &m_descriptors[static_cast<std::size_t>(index)];
}

void MemonyLayout::EchoTemplate() const {
    for (const dc::layout& descriptor : m_descriptors) TLOG("\"%s, %d\"", descriptor.name, int{descriptor.index});
}

}  // namespace game
