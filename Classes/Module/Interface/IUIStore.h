#pragma once

#include <vector>

#include "API/IModule.h"
#include "Module/Common/JsonNode.h"

namespace game::define {
/// The payload of `EVENT_STORE_SET_ENTER_PAGE`.
enum class StoreEnterPage { Chips = 1, Tanks, Skins, TopUp };
}  // namespace game::define

/// The shop.
class IUIStore : public IModule {
public:
    /// Asks the server for the rewards of a purchase.
    virtual void IAPSuccessResponse(const char* receipt) = 0;
    /// The lists of rewards that wait to be shown.
    virtual std::vector<game::JsonNode> getStoreReward() const = 0;
    virtual void delFirstStoreReward() = 0;
    virtual void updateMoney() = 0;
};

inline IUIStore* g_uistore = nullptr;
