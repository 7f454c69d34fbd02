#pragma once

#include <map>
#include <vector>

#include "Module/Component/TankBoard.h"
#include "Module/Interface/IResource.h"
#include "Module/Interface/ITank.h"

class IObject;

namespace game {

class Tank final : public ITank {
public:
    static engine::Ref<Tank> Create(long long objectId, int tankId, int skinId);
    /// The marker of the aimed tank is one for all tanks, and lasts as long as the module.
    static void ForgetAimedMarker();

    ISpine* GetAnimation() override { return m_model.animation; }
    void LoadAnimation(eTankAnimation animation) override;
    void StopAnimation(eTankAnimation animation) override;
    void Rotate(int degrees) override;

    void SetHP(int percent) override { m_board.SetHP(percent); }
    void SetEnergy(int percent) override { m_board.SetEnergy(percent); }
    void SetLevel(int level) override { m_board.SetLevel(level); }
    void SetLevelPanel(int side) override { m_board.SetLevelPanel(side); }
    void SetHpBorad(int side) override { m_board.SetHpBorad(side); }
    void SetName(const std::string& name) override { m_board.SetName(name); }

    void BeAimed() override;
    void CancelBeAimed() override;

    void LockMuzzle(bool locked) override { m_muzzleLocked = locked; }
    void SetMuzzleAngle(int degrees) override;
    int GetMuzzleAngle() const override;
    int GetAngle() const override;

    void ChangeTankView(long long tankId, long long skinId) override;
    void SetSkin(long long skinId) override;
    void Aim() override;

    void InsertBuff(int buffId) override;
    void RemoveBuff(int buffId) override;

    void OnTimer(tcore::ICore* core, int id, const tcore::IContext& context, long long nowMs) override;

private:
    /// One stage of a tank in one skin.
    struct Model {
        const oTankConfig* config = nullptr;
        engine::Ref<ISpine> animation = {};
        engine::Bone* body = nullptr;
        engine::Bone* muzzle = nullptr;
    };

    explicit Tank(long long objectId) : m_objectId(objectId) {}
    bool init(int tankId, int skinId);
    /// Without an animation when it cannot be built.
    static Model LoadModel(int tankId, int skinId);
    void Wear(Model model);

    void onEnter() override;
    void onExit() override;

    engine::Vec2 AimPoint(engine::Vec2 from, const IObject& target) const;
    void LayWheelPrint();

    long long m_objectId;
    engine::Ref<engine::Node> m_modelHolder;
    Model m_model;
    TankBoard m_board;
    int m_turnStep = 0;
    bool m_muzzleLocked = false;
    std::map<int, engine::Ref<engine::Node>> m_buffEffects;
    /// The prints laid last, which are laid again once they have faded away.
    struct WheelPrint {
        engine::Ref<engine::Node> node;
        engine::Ref<engine::Action> fade;  ///< fades it out, then takes it off the map
    };
    std::vector<WheelPrint> m_wheelPrints;
    std::size_t m_nextWheelPrint = 0;
};

}  // namespace game
