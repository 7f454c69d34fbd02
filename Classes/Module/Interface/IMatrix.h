#pragma once

#include <vector>

#include "API/IModule.h"

/// Knows which living tanks stand in which square of 512 by 512 map units.
class IMatrix : public IModule {
public:
    /// A point outside the grid leaves the object without a place.
    virtual void Appear(long long id, float x, float y) = 0;
    virtual void DisAppear(long long id) = 0;
    virtual void MoveTo(long long id, float x, float y) = 0;

    /// The other objects in the square of this one.
    virtual std::vector<long long> GetSquareIds(long long id) = 0;
    /// The same for that square and the eight around it.
    virtual std::vector<long long> GetAround(long long id) = 0;
    /// All objects at most `radius` squares from that of the point.
    virtual std::vector<long long> GetSquareIds(float x, float y, int radius) = 0;
};

inline IMatrix* g_matrix = nullptr;
