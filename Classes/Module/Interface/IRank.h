#pragma once

#include <list>

#include "API/IModule.h"

/// The order of the players of a chaos battle. `EVENT_RANK_VIEW_REFRESH` follows every change.
class IRank : public IModule {
public:
    /// Object ids, the highest score first.
    virtual const std::list<long long>& GetRank() = 0;
    /// 1 for the leader. When the host is not ranked, the number of those who are.
    virtual int GetHostRank() = 0;
};

inline IRank* g_rank = nullptr;
