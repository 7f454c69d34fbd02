/*
 * Records which large square of the battle map each object stands in, so that neighbours can be
 * found without looking at all objects. The start of a war lays out the squares, and Appear files
 * an id both in its square and in m_index; the queries then gather ids from one square or a block
 * of them. m_index points into m_squares, so that vector must not grow or be cleared while ids are
 * filed.
 */
#include "Module/Matrix/Matrix.h"

#include <algorithm>

#include "API/ICore.h"
#include "Public/Numbers.h"

namespace game {
namespace {

constexpr float kSquareSide = 512;

}  // namespace

bool Matrix::Initialize(tcore::ICore*) {
    g_matrix = this;
    return true;
}

bool Matrix::Launch(tcore::ICore* core) {
    core->RegisterEvent(EVENT_WAR_START, HANDLER(Matrix::on_war_start));
    core->RegisterEvent(EVENT_WAR_END, HANDLER(Matrix::on_war_end));
    return true;
}

void Matrix::on_war_start(tcore::ICore* core) {
    on_war_end(core);  // a battle that is resumed after a lost connection has had no end
    const engine::Size size = core->GetCurrentSceneLayer()->GetMapSize();
    // The extra square takes in the far edge: a width of 1024 gives 3 columns, as x = 1024 falls
    // into column 2, and 2000 gives 4.
    m_columns = tools::ToInt(size.width / kSquareSide + 1);
    m_rows = tools::ToInt(size.height / kSquareSide + 1);
    for (int column = 0; column < m_columns; ++column) {
        for (int row = 0; row < m_rows; ++row) m_squares.push_back({column, row});
    }
}

void Matrix::on_war_end(tcore::ICore*) {
    // The index goes first, since its pointers lead into the squares.
    m_index.clear();
    m_squares.clear();
    m_columns = 0;
    m_rows = 0;
}

Matrix::Square* Matrix::SquareAt(int column, int row) {
    if (column < 0 || column >= m_columns || row < 0 || row >= m_rows) return nullptr;
    // With 4 rows, column 2 and row 1 give position 9.
    const int position = column * m_rows + row;
    return &m_squares[static_cast<std::size_t>(position)];
}

Matrix::Square* Matrix::SquareUnder(float x, float y) {
    return SquareAt(tools::ToInt(x / kSquareSide), tools::ToInt(y / kSquareSide));
}

Matrix::Square* Matrix::SquareOf(long long id) const {
    const auto found = m_index.find(id);
    return found != m_index.end() ? found->second : nullptr;
}

void Matrix::Appear(long long id, float x, float y) {
    Square* square = SquareUnder(x, y);
    // Moves within one square end here without touching the sets. Two nulls match as well: an
    // unknown id outside the map stays unknown.
    if (square == SquareOf(id)) return;
    DisAppear(id);
    // An object that left the map has been taken out and is not filed anew. Without a war there
    // are no squares, so nothing is filed then either.
    if (!square) return;
    square->ids.insert(id);
    m_index[id] = square;
}

void Matrix::DisAppear(long long id) {
    if (Square* square = SquareOf(id)) square->ids.erase(id);
    m_index.erase(id);
}

void Matrix::Collect(int column, int row, std::vector<long long>& ids) {
    if (const Square* square = SquareAt(column, row)) ids.insert(ids.end(), square->ids.begin(), square->ids.end());
}

std::vector<long long> Matrix::GetSquareIds(long long id) {
    std::vector<long long> ids;
    if (const Square* own = SquareOf(id)) Collect(own->column, own->row, ids);
    std::erase(ids, id);
    return ids;
}

// Gathers the object's own square and up to eight around it. Squares beyond the edge add nothing,
// because Collect skips them.
std::vector<long long> Matrix::GetAround(long long id) {
    std::vector<long long> ids;
    const Square* own = SquareOf(id);
    if (!own) return ids;
    for (int column = own->column + 1; column >= own->column - 1; --column) {
        for (int row = own->row - 1; row <= own->row + 1; ++row) Collect(column, row, ids);
    }
    // The object is no neighbour of itself.
    std::erase(ids, id);
    return ids;
}

std::vector<long long> Matrix::GetSquareIds(float x, float y, int radius) {
    std::vector<long long> ids;
    const Square* centre = SquareUnder(x, y);
    if (!centre || radius < 0) return ids;
    // The radius counts squares, not map units: 0 is the square under the point, 1 a block of up
    // to nine. The cap keeps a huge radius from overflowing or looping long, and loses nothing,
    // since no square is farther away than that.
    const int reach = std::min(radius, std::max(m_columns, m_rows));
    for (int column = centre->column - reach; column <= centre->column + reach; ++column) {
        for (int row = centre->row - reach; row <= centre->row + reach; ++row) Collect(column, row, ids);
    }
    return ids;
}

}  // namespace game
