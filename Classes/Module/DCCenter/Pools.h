#pragma once

#include <memory_resource>

#include "Module/DCCenter/Memony.h"
#include "Module/DCCenter/Object.h"
#include "Module/DCCenter/Row.h"
#include "Module/DCCenter/Table.h"
#include "Public/TPool.h"

namespace game {

/// Where the data centre gets its memory, so that a battle's stream of bullets and buffs allocates none.
struct Pools {
    /// For the lists and indexes inside objects and tables.
    std::pmr::unsynchronized_pool_resource containers;
    MemonyPool blocks;
    tlib::TPool<Row, 1, 512> rows;
    tlib::TPool<Table, 1, 4096> tables;
    tlib::TPool<Object, 1, 4096> objects;
};

}  // namespace game
