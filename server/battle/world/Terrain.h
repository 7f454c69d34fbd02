#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "server/battle/world/Geometry.h"

namespace server::battle {

/// Rows count from the top.
struct Cell {
    int column = 0;
    int row = 0;
};

/// What a map means to the server: obstacles, and where things appear. Beyond its edge everything is blocked.
class Terrain {
public:
    static constexpr int kAnyCamp = -1;

    /// Reads a TMX file. Throws `std::runtime_error`, naming it, when it is broken.
    explicit Terrain(const std::filesystem::path& file);

    int Columns() const { return m_columns; }
    int Rows() const { return m_rows; }
    float CellSize() const { return m_cellSize; }
    Vec CentreOf(Cell cell) const;
    /// The number of the cell, row by row; -1 outside the map.
    int IndexAt(Vec point) const;
    std::vector<Vec> Spawns(std::string_view type, int camp = kAnyCamp) const;

    bool StopsTanks(Vec point) const { return (MarksAt(point) & kStopsTanks) != 0; }
    bool StopsBullets(Vec point) const { return (MarksAt(point) & kStopsBullets) != 0; }
    /// The game's own test: the middle and the corners of the front edge of a square that faces along `ahead`.
    bool BlocksFront(Vec centre, Vec ahead, float radius) const;
    /// Whether a tank can stand there, facing any way.
    bool HasRoom(Vec centre, float radius) const;
    /// Whether the four cells around the upper left corner of that cell are free. Any number may be asked about.
    bool IsOpenCorner(int cell) const;
    bool CanDrive(Vec from, Vec to, float radius) const;
    bool CanShoot(Vec from, Vec to) const;

    /// Breaks the breakable cells within `radius`, and answers their numbers.
    std::vector<int> Break(Vec centre, float radius);
    const std::vector<int>& BrokenCells() const { return m_broken; }

private:
    static constexpr std::uint8_t kStopsTanks = 1;
    static constexpr std::uint8_t kStopsBullets = 2;
    static constexpr std::uint8_t kBreakable = 4;

    struct Spawn {
        std::string type;
        int camp;
        Vec position;
    };

    float Height() const { return static_cast<float>(m_rows) * m_cellSize; }
    std::uint8_t MarksAt(Vec point) const;
    /// The cells that touch the square around `centre`.
    std::vector<int> CellsAround(Vec centre, float halfSide) const;

    int m_columns = 0;
    int m_rows = 0;
    float m_cellSize = 0;
    std::vector<std::uint8_t> m_marks;
    std::vector<Spawn> m_spawns;
    std::vector<int> m_broken;
};

}  // namespace server::battle
