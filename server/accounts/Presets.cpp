/*
 * Fills fresh accounts with their first belongings. A player gets starter equipment, goods, a
 * share code and a welcome letter; a veteran's past is laid on top of that, so it has to come
 * second. Bots take the same equipment step, then own every tank and skin, with experience, stars
 * and statistics computed from their index. The same index and tables therefore give a bot the
 * same name and strength.
 */
#include "server/accounts/Presets.h"

#include "server/Digest.h"
#include "server/accounts/Calendar.h"

namespace server {
namespace {

constexpr int kPlanCount = 3;
constexpr int kShareCodeLength = 6;
constexpr int kVeteranLevel = 20;

// Written in the form that a letter's attachment has too: entries parted by semicolons, three
// numbers in each.
constexpr const char* kStartingGoods = "1,0,500;2,0,50;3,10101,1;3,10201,1";
constexpr const char* kVeteranGoods =
    "1,0,19500;2,0,1950;4,201,1;6,401,3;7,12,3;3,10101,8;3,10102,4;3,10201,6;3,10202,3;3,10301,6;3,10302,2;3,20101,2;"
    "3,20201,3;3,30201,1;3,10401,2;3,10403,1";

struct Letter {
    const char* title;
    const char* summary;
    const char* text;
    const char* attachment;
};

constexpr Letter kWelcome = {
    "Welcome, commander", "Your first pay",
    "Your Ironside is fuelled and waiting. Take it into a chaos battle, and spend these coins as you see fit.",
    "1,0,300"};

/// Oldest first.
constexpr Letter kVeteranLetters[] = {
    {"Field manual: walls", "Make your own way", "Brick walls give way to any shell. Steel ones never do.", ""},
    {"Salvage rights", "Your share of the scrap", "The wrecks you left in the canyon fetched a fair price.", "1,0,250"},
    {"Field manual: chips", "Three make one", "Three chips of a kind combine into one of the next level.", ""},
    {"From the workshop", "Spare armor chips", "We found these behind the lathe. They still work.", "3,10301,2"},
    {"Night watch", "Thanks for standing in", "Nothing happened, which is just how we like it.", "2,0,10"},
    {"Field manual: repairs", "Know when to leave", "Stay out of the fire for five seconds and repairs begin.", ""},
    {"Convoy escort", "Every crate arrived", "The quartermaster counted twice and sends his thanks.", "1,0,400"},
    {"Colossus sighted", "Bring three friends", "It has been seen near the Foundry. Do not go alone.", ""},
    {"A new tank", "The Hornet is yours", "Fresh from the line. Its missiles find their own way.", "4,501,1"},
    {"Supply drop", "Power chips", "Fit them into your attack slots, or combine them.", "3,10201,3"},
    {"For long service", "Twenty levels", "Headquarters has noticed. Keep it up, commander.", "2,0,50"},
    {"Back pay", "With our apologies", "Your pay was sent to the wrong front. Here it is at last.", "1,0,1000"},
};

void Deliver(Account& account, const Letter& letter) {
    // Ids follow the size of the mailbox: an empty one gives the first letter id 1. After the
    // welcome, the twelve veteran letters get 2 to 13. Removing letters between deliveries would
    // make ids repeat.
    account.mails.push_back({.id = static_cast<int>(account.mails.size()) + 1,
                             .sentAt = Moment::Now().seconds,
                             .title = letter.title,
                             .summary = letter.summary,
                             .text = letter.text,
                             .attachment = ParseRewards(letter.attachment)});
}

void IssueEquipment(const Rules& rules, Account& account) {
    for (const Record& role : rules.roles) {
        if (!role.Int("starter")) continue;
        // Each starter overwrites the one before, so the last in table order stays the selected
        // tank.
        account.lastTank = role.Int("tank_id");
        rules.Grant(account, {{Goods::Tank, account.lastTank, 1}});
    }
    for (const Record& board : rules.headBoards) {
        if (board.Int("price") == kFreeForAll) account.headBoards.insert(board.Int("id"));
    }
    account.headBoard = 1;
    for (const Record& slot : rules.slots) {
        if (slot.Int("unlock_level") == 1) account.slots.insert(slot.Int("slot_id"));
    }
    // The plans exist from the start, though empty, so a loadout for plan 1, 2 or 3 finds its plan
    // and adds no chips.
    for (int plan = 1; plan <= kPlanCount; ++plan) account.plans[plan] = {};
}

/// The element that comes up when counting `index` round the table.
const Record& Cycle(const Table& table, int index) {
    // The maximum avoids a remainder by zero. For an empty table `at` then throws. With 5 records,
    // index 7 gives the record at 2. The index must not be negative.
    return table.Records().at(index % std::max<size_t>(table.Records().size(), 1));
}

}  // namespace

void StartPlayer(const Rules& rules, Account& account) {
    IssueEquipment(rules, account);
    rules.Grant(account, ParseRewards(kStartingGoods));
    account.shareCode = RandomToken().substr(0, kShareCodeLength);
    Deliver(account, kWelcome);
}

void MakeVeteran(const Rules& rules, Account& account) {
    // Adds the level's whole total, which counts on an account that has gained no experience yet.
    rules.AddExp(account, rules.levels.At(kVeteranLevel).Int("exp_total"));
    rules.Grant(account, ParseRewards(kVeteranGoods));
    for (const Letter& letter : kVeteranLetters) Deliver(account, letter);

    account.endedSeasons = {{.rank = 4, .stars = 3}};
    // The current rank is derived from the ended season's, so that season has to be filled in
    // first.
    account.standing = {.rank = rules.ranks.At(account.endedSeasons[0].rank).Int("init_rank"), .stars = 2};
    // The totals include the running season: 4 of these 64 games are the ones counted below.
    account.allTime = {.games = 64, .kills = 412, .firstPlaces = 11, .bestLevel = kVeteranLevel, .score = 96'400};
    account.season.statistics = {.games = 4, .kills = 26, .firstPlaces = 1, .bestLevel = kVeteranLevel, .score = 6150};
    // All games are put down to the selected tank, which the equipment step must have set by now.
    account.battlesByTank[account.lastTank] = account.allTime.games;
    account.sharePoints = 4;

    // Some tasks and activities are done, and some under way.
    account.Did(Deed::ChaosBattle, 3);
    account.Did(Deed::ChaosKill, 6);
    account.Did(Deed::TeamBattle);
    account.Did(Deed::TeamWin);
}

void StartBot(const Rules& rules, Account& account, int index) {
    // A step that shares no factor with `kBotCount` deals out each strength once, in a mixed order.
    constexpr int kShuffle = 7;
    // With 24 bots, indices 0, 1, 2, 3 and 4 get strengths 1, 8, 15, 22 and 5. Indices 0 to 23
    // cover 1 to 24 without a repeat.
    const int strength = index * kShuffle % kBotCount + 1;

    rules.CatchUp(account);
    IssueEquipment(rules, account);
    account.isBot = true;
    // With a blank, which no name drawn at the login screen has.
    account.name = Cycle(rules.names, index).Text("first_name") + ' ' + Cycle(rules.names, strength).Text("last_name");
    for (const Record& role : rules.roles) account.tanks[role.Int("tank_id")] = kForGood;
    for (const Record& skin : rules.skins) account.skins[skin.Int("skin_id")] = kForGood;
    // Replaces the starter tank chosen by the equipment step, spreading the favourites over all
    // tanks in table order.
    account.lastTank = Cycle(rules.roles, index).Int("tank_id");
    // The quotient runs from 0 to 6: strengths 1 to 3 share the first board, 4 to 7 the next, and
    // 24 stands alone.
    account.headBoard = Cycle(rules.headBoards, strength / 4).Int("id");

    // Grows with the square of the strength, from 425 for the weakest to 14800 for the strongest.
    rules.AddExp(account, 25 * strength * strength + 400);
    rules.AddStars(account.standing, strength + strength / 5);
    // Reads the account's level, so it must run after the experience is added. For index 1, with
    // strength 8, the season has 16 games, 64 kills, 2 first places and a score of 14960.
    const auto record = [&](int games) {
        return Statistics{.games = games,
                          .kills = games * (3 + index % 4),
                          .firstPlaces = games / 7,
                          .bestLevel = account.level,
                          .score = games * (900 + 35 * index)};
    };
    account.season.statistics = record(2 * strength);
    // Nine games per point of strength against two for the season keeps the totals above the
    // season's part.
    account.allTime = record(9 * strength);
    account.battlesByTank[account.lastTank] = account.allTime.games;
}

}  // namespace server
