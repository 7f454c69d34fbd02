/*
 * Files the ids of battle objects by the map square they stand in and lists those near an object
 * or a point. Squares exist from the start of a war to its end; at other times ids are not filed
 * and the lists come back empty.
 */
#pragma once

#include <set>
#include <unordered_map>
#include <vector>

#include "Module/Interface/IMatrix.h"

namespace game {

class Matrix final : public IMatrix {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    void Appear(long long id, float x, float y) override;
    void DisAppear(long long id) override;
    // Appear already takes the id out of its old square.
    void MoveTo(long long id, float x, float y) override { Appear(id, x, y); }
    std::vector<long long> GetSquareIds(long long id) override;
    std::vector<long long> GetAround(long long id) override;
    std::vector<long long> GetSquareIds(float x, float y, int radius) override;

private:
    struct Square {
        int column = 0;
        int row = 0;
        // A set, so filing an id twice does no harm.
        std::set<long long> ids = {};
    };

    void on_war_start(tcore::ICore* core);
    void on_war_end(tcore::ICore* core);

    /// Each gives null when there is no such square.
    Square* SquareAt(int column, int row);
    Square* SquareUnder(float x, float y);
    Square* SquareOf(long long id) const;
    void Collect(int column, int row, std::vector<long long>& ids);

    int m_columns = 0;
    int m_rows = 0;
    std::vector<Square> m_squares;  ///< column by column
    // Points into m_squares, and must be cleared before it.
    std::unordered_map<long long, Square*> m_index;
};

}  // namespace game
