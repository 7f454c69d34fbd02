/*
 * Declares the module that owns the player's account and hands it to the rest of the game through
 * IGameData. Most of its methods are plain access to stored values, and the record getters return
 * references, so callers change the one shared copy directly. The requests write into that same
 * account, while the invitations keep a state of their own. The remaining members are values of
 * the current session, such as the host, the energy and the clock difference.
 */
#pragma once

#include <memory>

#include "Module/GameData/Account.h"
#include "Module/GameData/AccountRequests.h"
#include "Module/GameData/Invitations.h"
#include "Module/Interface/IGameData.h"

// A declaration is enough for a parameter taken by reference, so this header does without the
// message's definition.
class oSERVER_REQUEST_FRIEND_STATUS_AWS;

namespace game {

// m_account must be declared before m_requests, which holds a reference to it. Members are
// destroyed in reverse order, so the account outlives its user.
class GameData final : public IGameData {
public:
    GameData();
    ~GameData() override;

    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    void SetHostIP(const std::string& ip) override { m_hostIp = ip; }
    void SetHostPort(int port) override { m_hostPort = port; }
    const std::string& GetHostIP() const override { return m_hostIp; }
    int GetHostPort() const override { return m_hostPort; }

    void UpdateGold(int gold) override { m_account.info.gold = gold; }
    void UpdateDiamond(int diamond) override { m_account.info.diamond = diamond; }
    void SetEnergy(int amount) override { m_energy = amount; }
    int GetEnergy() const override { return m_energy; }

    AccountInfo& GetAccountInfo() override { return m_account.info; }
    Friends& GetAccountFriends() override { return m_account.friends; }
    AccountTanks& GetAccountTanks() override { return m_account.tanks; }
    ChipPack& GetChipPack() override { return m_account.chips; }
    UnlockedSlotInfo& GetUnlockedSlotInfo() override { return m_account.slots; }
    PlanSlots& GetPlanSlots() override { return m_account.plans; }
    AccountDetail& GetAccountDetail() override { return m_account.detail; }

    void UpdateFriendsStatus() override;

    SelectedTankInfo& GetSelectedTankInfo() override;
    // Changes the tank alone. The skin stays until GetSelectedTankInfo finds that it is not held,
    // or the caller sets another.
    void SetSelectedTankId(int tankId) override { m_selected.tank_id = tankId; }

    SlotState GetSlotState(int plan, int slot) const override;
    bool UpdateSlotStatus(int fromLevel, int toLevel) override;
    std::map<int, int> GetRestChips() const override;

    // The pointer can be followed without a check, since the constructor creates the object and
    // SetWarInfo overwrites its content, not the pointer.
    const oSERVER_GAME_INFO& GetWarInfo() const override { return *m_warInfo; }
    void SetWarInfo(const oSERVER_GAME_INFO& info) override;

    void SetServerTickDiff(long long difference) override { m_serverTickDiff = difference; }
    long long GetServerTick() const override;

    void GetRankIDAndStar(int& rankId, int& star) const override;

    void SetSkillPublicCD(long long cooldown) override { m_skillPublicCd = cooldown; }
    long long GetSkillPublicCD() const override { return m_skillPublicCd; }

    const std::map<int, int>& GetGameInfo() const override { return m_account.unlockLevels; }

private:
    void on_switch_account(tcore::ICore* core);
    void OnSERVER_REQUEST_FRIEND_STATUS_AWS(tcore::ICore* core, ISession*,
                                            const oSERVER_REQUEST_FRIEND_STATUS_AWS& answer);
    void SelectDefaultSkin();
    // Tells whether the level unlocked a slot that was not unlocked before.
    bool UnlockSlotOfLevel(int level);

    Account m_account;
    AccountRequests m_requests{m_account};
    Invitations m_invitations;
    SelectedTankInfo m_selected;
    std::unique_ptr<oSERVER_GAME_INFO> m_warInfo;
    std::string m_hostIp;
    int m_hostPort = 0;
    int m_energy = 0;
    long long m_serverTickDiff = 0;
    long long m_skillPublicCd = 0;
};

}  // namespace game
