/*
 * Pages through an account's mails, counts them, and hands out what is attached to a mail or
 * promised by a gift code. Reading a mail grants its attachment and removes it, so the list itself
 * shows what is still unclaimed. Gift codes are fixed here, and the account remembers the ones it
 * has used.
 */
#include <algorithm>

#include "server/api/Call.h"

namespace server::api {
namespace {

constexpr int kMailsPerPage = 10;
// Even at this limit `page * kMailsPerPage` is only 10000, far from overflowing.
constexpr int kLastPage = 1000;

// The rewards are text for ParseRewards: kind, id and count, with a semicolon between rewards.
struct GiftCode {
    std::string_view code;
    const char* rewards;
};

/// Each is good once for every account. The game sends only codes of 24 characters.
constexpr GiftCode kGiftCodes[] = {{"TANKBATTLEWELCOMEGIFT001", "1,0,1000;2,0,100"},
                                   {"TANKBATTLECHIPSUPPLY0002", "3,1,3;3,4,1"},
                                   {"TANKBATTLETESTDRIVE00003", "6,501,5;7,12,5"}};

/// Unlike a reward, money has no id here.
std::string DescribeAttachment(const Rewards& attachment) {
    // Relies on the order of Goods, where money comes no later than Diamonds. Only the first
    // reward is looked at: kind 1, id 0, count 500 becomes "1,500".
    if (attachment.empty() || attachment[0].kind > Goods::Diamonds) return FormatRewards(attachment);
    return std::to_string(static_cast<int>(attachment[0].kind)) + ',' + std::to_string(attachment[0].count);
}

/// The newest first.
Json::Value MailPage(const Call& call, const Account& account) {
    const int page = call.Count("page", kLastPage);
    const int total = static_cast<int>(account.mails.size());
    Json::Value mails = Json::arrayValue;
    // With 25 mails, page 3 covers the indices 20 to 24, and page 4 is an empty list.
    for (int index = (page - 1) * kMailsPerPage; index < std::min(page * kMailsPerPage, total); ++index) {
        // Counted from the back, so new mails have to be added at the end.
        const Mail& mail = account.mails.rbegin()[index];
        mails.append(Object({{"mailid", Decimal(mail.id)},
                             {"account", Decimal(account.id)},
                             {"authortime", Decimal(mail.sentAt)},
                             {"title", mail.title},
                             {"description", mail.summary},
                             {"content", mail.text},
                             {"assessory", DescribeAttachment(mail.attachment)}}));
    }
    return Object({{"page", Decimal(page)}, {"mail", mails}});
}

Json::Value MailCount(const Call&, const Account& account) {
    return Object({{"count", Decimal(std::ssize(account.mails))}});
}

/// A mail that has been read is gone.
Json::Value ReadMail(const Call& call, Account& account) {
    const auto mail = std::ranges::find(account.mails, call.Int("mailid"), &Mail::id);
    Require(mail != account.mails.end(), Refusal::BadRequest);
    // Has to come before the erase, which destroys the attachment along with the mail.
    call.rules.Grant(account, mail->attachment);
    account.mails.erase(mail);
    return call.Text("mailid");
}

Json::Value RedeemGiftCode(const Call& call, Account& account) {
    const auto* gift = std::ranges::find(kGiftCodes, call.Text("cdkey"), &GiftCode::code);
    Require(gift != std::end(kGiftCodes), Refusal::NoSuchGiftCode);
    Require(account.usedGiftCodes.emplace(gift->code).second, Refusal::GiftCodeUsed);
    return call.Grant(account, ParseRewards(gift->rewards));
}

}  // namespace

Paths MailPaths() {
    return {{"mail/getmail", MailPage},
            {"mail/mailcount", MailCount},
            {"mail/readmail", ReadMail},
            {"exchange/use_cdkey", RedeemGiftCode}};
}

}  // namespace server::api
