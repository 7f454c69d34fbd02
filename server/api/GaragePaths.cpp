/*
 * Lists the tanks and skins of an account, sells tanks, skins and head boards, and changes the
 * board that is worn. Tanks and skins are paid for through Charge, which finds their price in the
 * shop's table, while a head board carries its own price in diamonds. Ownership is settled before
 * payment, so asking again for something owned costs nothing.
 */
#include "server/api/Shop.h"

namespace server::api {
namespace {

Json::Value TanksAndSkins(const Call&, const Account& account) {
    const auto describeTank = [&account](const auto& tank) {
        return Object({{"tank_id", Decimal(tank.first)},
                       {"free_times", Decimal(tank.second)},
                       {"use_times", Decimal(CountOf(account.battlesByTank, tank.first))}});
    };
    const auto describeSkin = [](const auto& skin) {
        return Object({{"skin_id", Decimal(skin.first)}, {"free_times", Decimal(skin.second)}});
    };
    return Object({{"tank", ArrayOf(account.tanks, describeTank)}, {"skin", ArrayOf(account.skins, describeSkin)}});
}

Json::Value DescribePurchase(const Account& account, int tank, int skin) {
    return WithBalances(account, Object({{"tank_id", Decimal(tank)}, {"skin_id", Decimal(skin)}}));
}

Json::Value BuyTank(const Call& call, Account& account) {
    // The request's "tankId" only picks the role; its "tank_id" is what is owned, priced and
    // granted.
    const Record& role = call.RecordOf(call.rules.roles, "tankId");
    const int tank = role.Int("tank_id");
    Require(!Owns(account.tanks, tank), Refusal::TankOwned);
    Charge(call, account, Ware::Tank, tank);
    call.rules.Grant(account, {{Goods::Tank, tank, 1}});
    account.Did(Deed::TankBought);
    return DescribePurchase(account, tank, role.Int("skin_default"));
}

Json::Value BuySkin(const Call& call, Account& account) {
    const Record& record = call.RecordOf(call.rules.skins, "skinId");
    const int skin = record.Int("skin_id");
    Require(!Owns(account.skins, skin), Refusal::SkinOwned);
    // Checked before the charge, so nobody pays for a skin without having its tank.
    Require(Owns(account.tanks, record.Int("tank_id")), Refusal::TankNotOwned);
    Charge(call, account, Ware::Skin, skin);
    // Set, not added to: whatever number the map held for this skin gives way to kForGood.
    account.skins[skin] = kForGood;
    return DescribePurchase(account, record.Int("tank_id"), skin);
}

Json::Value BuyHeadBoard(const Call& call, Account& account) {
    const Record& board = call.RecordOf(call.rules.headBoards, "head_board");
    Require(account.headBoards.insert(board.Int("id")).second, Refusal::HeadBoardOwned);
    // Keeps a negative price away from SpendDiamonds, where a price of -1 would pass the balance
    // check and raise the balance by 1.
    Require(board.Int("price") >= 0, Refusal::BadRequest);
    SpendDiamonds(account, board.Int("price"));
    return board.Text("id");
}

Json::Value WearHeadBoard(const Call& call, Account& account) {
    account.headBoard = call.Int("head_board");
    Require(account.headBoards.contains(account.headBoard), Refusal::HeadBoardNotOwned);
    return Decimal(account.headBoard);
}

}  // namespace

Paths GaragePaths() {
    return {{"picktank/getTankInfo", TanksAndSkins},
            {"picktank/buyTank", BuyTank},
            {"picktank/buySkin", BuySkin},
            {"picktank/buy_head_board", BuyHeadBoard},
            {"picktank/set_head_board", WearHeadBoard}};
}

}  // namespace server::api
