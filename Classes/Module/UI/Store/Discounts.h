#pragma once

#include "Module/Common/WebRequest.h"

namespace game {

/// Fetches the running discounts and writes them into the shop table, where they stay for the rest of the run.
class Discounts : public WebResponder {
public:
    void Launch();

private:
    void on_request_get_discount(tcore::ICore* core);
    void OnDiscounts(const Reply& reply);
};

}  // namespace game
