/*
 * Advances a battle, made for one bot account by the server's own factory, through its whole
 * length in one call, and divides its time by the time that took.
 */
#include "bench/ServerBattle.h"

#include "bench/Measure.h"
#include "server/accounts/Accounts.h"
#include "server/battle/Simulations.h"

namespace bench {

double MeasureServerBattle() {
    constexpr int kSeconds = 240;
    constexpr int kBattleMs = kSeconds * 1000;
    // Found from the program's own path, whatever the working directory: /b/bench/x leads to
    // /b/res.
    const auto resources = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "res";
    server::Accounts accounts({.resources = resources});
    const server::AccountId bot = accounts.Bots().front();
    const server::BattleFactory makeBattle = server::Simulations(resources, accounts);
    const auto battle =
        makeBattle({.members = {{.account = bot, .tankId = accounts.Find(bot).value().lastTank, .bot = true}},
                    .seconds = kSeconds});

    const double start = NowMs();
    battle->AdvanceTo(kBattleMs);
    // A battle of 240,000 ms played in 1,200 ms gives 200.
    return kBattleMs / (NowMs() - start);
}

}  // namespace bench
