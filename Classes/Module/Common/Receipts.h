#pragma once

#include <string>
#include <vector>

namespace game {

/// The receipts of purchases whose rewards the server has not answered yet, each with the account that bought it. They
/// lie in one setting, and every change writes the settings anew as a whole, so that a restart or a sudden end at any
/// point keeps each receipt until its own answer. Main thread only.
namespace receipts {

struct Receipt {
    /// 0 when it is not known, as for the receipt of an earlier version stored before anyone had logged in.
    long long account = 0;
    std::string text = {};
    bool operator==(const Receipt&) const = default;
};

/// The platform's purchase starts for the account logged in.
void BeginPurchase();
/// Whose is the receipt that the platform has just handed over: the account that began the purchase, as the platform
/// may report it after a switch of accounts; for one that began in no run of ours (a purchase restored), the account
/// logged in, or else the one that logged in last; 0 when there is none.
long long TakeBuyer();
/// The purchase under way is no one's any more: the store module that began it has gone.
void ForgetBuyer();
/// At launch, before a login rewrites whose it was: the single receipt that an earlier version kept joins the others,
/// as the receipt of the account that logged in last.
void TakeInEarlierReceipt();
/// In the order of their purchases.
std::vector<Receipt> Waiting();
/// A receipt that waits already is kept once.
void Keep(const Receipt& receipt);
void Drop(const Receipt& receipt);

}  // namespace receipts
}  // namespace game
