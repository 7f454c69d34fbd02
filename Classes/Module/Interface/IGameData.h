#pragma once

#include <map>
#include <string>

#include "API/IModule.h"
#include "Module/Interface/AccountRecords.h"

class oSERVER_GAME_INFO;

enum class SlotState { Filled = 1, Unlocked, Unlockable, Locked };

/// What the client knows of the logged-in player. The records are filled after each login, and screens and battle
/// change them in place.
class IGameData : public IModule {
public:
    /// The address of the login server.
    virtual void SetHostIP(const std::string& ip) = 0;
    virtual void SetHostPort(int port) = 0;
    virtual const std::string& GetHostIP() const = 0;
    virtual int GetHostPort() const = 0;

    /// Each sets the new total.
    virtual void UpdateGold(int gold) = 0;
    virtual void UpdateDiamond(int diamond) = 0;
    virtual void SetEnergy(int energy) = 0;
    virtual int GetEnergy() const = 0;

    virtual AccountInfo& GetAccountInfo() = 0;
    virtual Friends& GetAccountFriends() = 0;
    virtual AccountTanks& GetAccountTanks() = 0;
    virtual ChipPack& GetChipPack() = 0;
    virtual UnlockedSlotInfo& GetUnlockedSlotInfo() = 0;
    virtual PlanSlots& GetPlanSlots() = 0;
    virtual AccountDetail& GetAccountDetail() = 0;

    /// Asks the gate who is online. `EVENT_REQUEST_FRIEND_STATUS_FINISH` follows its answer.
    virtual void UpdateFriendsStatus() = 0;

    /// A tank that is no longer held first gives way to the one with the lowest id, and such a skin to the default.
    virtual SelectedTankInfo& GetSelectedTankInfo() = 0;
    virtual void SetSelectedTankId(int tankId) = 0;

    virtual SlotState GetSlotState(int plan, int slot) const = 0;
    /// Unlocks the slots that the levels above `fromLevel` up to `toLevel` open. True when there was one.
    virtual bool UpdateSlotStatus(int fromLevel, int toLevel) = 0;
    /// By chip id, how many no plan needs. Chips with none to spare are left out.
    virtual std::map<int, int> GetRestChips() const = 0;

    /// The message that started the current battle.
    virtual const oSERVER_GAME_INFO& GetWarInfo() const = 0;
    virtual void SetWarInfo(const oSERVER_GAME_INFO& info) = 0;

    /// The server's clock in milliseconds: the wall clock plus the difference.
    virtual void SetServerTickDiff(long long difference) = 0;
    virtual long long GetServerTick() const = 0;

    virtual void GetRankIDAndStar(int& rankId, int& star) const = 0;

    /// The cooldown that all skills share.
    virtual void SetSkillPublicCD(long long cooldown) = 0;
    virtual long long GetSkillPublicCD() const = 0;

    /// By `eMatchType`, the account level that opens it.
    virtual const std::map<int, int>& GetGameInfo() const = 0;
};

inline IGameData* g_gamedata = nullptr;
