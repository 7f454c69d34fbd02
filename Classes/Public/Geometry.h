#pragma once

#include "engine/base/Geometry.h"

/// Angles are degrees, counter-clockwise from the positive x axis.
namespace tools::geometry {

using Pos = engine::Vec2;

/// The point `distance` away from `from` in the direction `angle`.
Pos GetTargetPos(Pos from, int angle, float distance);

/// The direction from one point to another, from 0 to 360. From a point to itself it is 270.
float GetDirection(Pos from, Pos to);

}  // namespace tools::geometry
