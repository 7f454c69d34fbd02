#pragma once

#include "API/IModule.h"

class IObject;

enum eMiniShowType {
    eMiniShow_Self = 0,
    eMiniShow_Teammate = 1,
    eMiniShow_Enemy = 2,
    eMiniShow_Guard = 3,
    eMiniShow_Elite = 4,
    eMiniShow_Boss = 5,  ///< has no dot
    eMiniShow_EnemyTower = 7,
    eMiniShow_TeammateTower = 8,
};

/// The overview of the battle, with a dot that follows each tank while it lives.
class IMinimap : public IModule {
public:
    /// Builds it in "pnl_base/node_mini_map" of the current scene, with its bottom left corner at that node.
    virtual void InitMinimap() = 0;
    virtual void ReleaseMinimap() = 0;
    /// Gives the object a hidden dot, unless it has one or there is no minimap.
    virtual void InsertShower(IObject* object, eMiniShowType kind) = 0;
    virtual void Show(IObject* object) = 0;
    virtual void Hide(IObject* object) = 0;
    /// Does nothing.
    virtual void ShowVendetta(IObject* object) = 0;
};

inline IMinimap* g_minimap = nullptr;
