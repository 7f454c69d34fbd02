#pragma once

#include <map>

#include "Module/Common/WebRequest.h"

struct oChipConfig;

namespace game {

inline constexpr const char* kChipScene = "chip";

/// The page on which three chips become one of the next level.
class CombinePage : public WebResponder {
public:
    void Launch();
    void Open();

private:
    void InitChipCombineInfo(int chipType);
    /// The rows of the free chips of that type that combine: first those of which there are enough, then the rest.
    void SortCombineChipDisplay(int chipType);
    void AddChipRow(const oChipConfig& chip);
    int FreeCount(int chipId) const;

    void on_combine_one(tcore::ICore* core, int chipId);
    void on_combine_all(tcore::ICore* core, int chipId);
    void Combine(int chipId, int times);
    void RequestCombine(long long chipId, int times);
    void OnCombined(const Reply& reply);

    /// By chip id, how many no plan needs.
    std::map<int, int> m_free;
    int m_filter = 0;
    /// Of the last request.
    int m_times = 0;
};

}  // namespace game
