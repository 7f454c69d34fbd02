/*
 * Keeps the waiting receipts as a JSON array in one setting and remembers in memory which account
 * began the purchase under way. No list is cached: each change reads the setting, alters the list
 * and writes it back whole. `BeginPurchase` notes the buyer, `TakeBuyer` hands it out once, and
 * `Keep` and `Drop` then add and remove the receipt.
 */
#include "Module/Common/Receipts.h"

#include <json/json.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "Module/Common/JsonNode.h"
#include "Module/Interface/IGameData.h"
#include "Module/Interface/IStoreManager.h"
#include "Module/Interface/IUILogin.h"
#include "engine/io/Settings.h"

namespace game::receipts {
namespace {

constexpr const char* kWaitingSetting = "receipts";
constexpr int kDecimal = 10;

/// Of the platform's purchase under way. Its store runs one at a time.
std::optional<long long> s_buyer;

long long LastAccount() {
    if (g_gamedata && g_gamedata->GetAccountInfo().account != 0) return g_gamedata->GetAccountInfo().account;
    // The login keeps the id in decimal.
    return std::strtoll(engine::settings().text(kAccountSetting).c_str(), nullptr, kDecimal);
}

std::vector<Receipt> Read() {
    std::vector<Receipt> waiting;
    for (const JsonNode& entry : JsonNode::Parse(engine::settings().text(kWaitingSetting)).Items()) {
        const std::optional<long long> account = entry["account"].TextInt64();
        const std::optional<std::string> text = entry["receipt"].Text();
        // An entry without a readable account or with an empty receipt is skipped, so the next
        // `Write` leaves it out of the setting.
        if (account && text && !text->empty()) waiting.push_back({*account, *text});
    }
    return waiting;
}

void Write(const std::vector<Receipt>& waiting) {
    // No setting stands for no receipts: `Read` parses the empty text into a missing node, which
    // has no items.
    if (waiting.empty()) return engine::settings().remove(kWaitingSetting);
    Json::Value entries = Json::arrayValue;
    for (const Receipt& receipt : waiting) {
        Json::Value& entry = entries.append(Json::objectValue);
        // Written as a string because `Read` uses `TextInt64`, which refuses a JSON number.
        entry["account"] = std::to_string(receipt.account);
        entry["receipt"] = receipt.text;
    }
    Json::StreamWriterBuilder onOneLine;
    onOneLine["indentation"] = "";
    engine::settings().setText(kWaitingSetting, Json::writeString(onOneLine, entries));
}

}  // namespace

void BeginPurchase() {
    s_buyer = LastAccount();
}

long long TakeBuyer() {
    // The buyer is used up by the first call. If account 5 began the purchase and account 8 is
    // logged in now, this gives 5, and the next call without a new `BeginPurchase` gives 8.
    return std::exchange(s_buyer, std::nullopt).value_or(LastAccount());
}

void ForgetBuyer() {
    s_buyer.reset();
}

// It joins the others before it is removed, so that a sudden end between the two writes leaves it in both places, and
// the next launch keeps it once.
void TakeInEarlierReceipt() {
    const std::string earlier = engine::settings().text(kReceiptSetting);
    if (earlier.empty()) return;
    std::vector<Receipt> waiting = Read();
    const Receipt receipt{LastAccount(), earlier};
    if (std::ranges::find(waiting, receipt) == waiting.end()) {
        waiting.push_back(receipt);
        Write(waiting);
    }
    engine::settings().remove(kReceiptSetting);
}

std::vector<Receipt> Waiting() {
    return Read();
}

void Keep(const Receipt& receipt) {
    std::vector<Receipt> waiting = Read();
    // Equality covers account and text, so the same text under two accounts makes two receipts.
    if (std::ranges::find(waiting, receipt) != waiting.end()) return;
    waiting.push_back(receipt);
    Write(waiting);
}

void Drop(const Receipt& receipt) {
    std::vector<Receipt> waiting = Read();
    // Dropping a receipt that does not wait leaves the setting untouched.
    if (std::erase(waiting, receipt) > 0) Write(waiting);
}

}  // namespace game::receipts
