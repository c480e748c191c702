/*
 * Sorts draw items into the cells of a flat grid, each with bounds and a reach that cover its
 * entries. An id leads through `places` to a cell and an index, which `Add` and `Remove` keep in
 * step; freed ids are given out again.
 */
#include "platform/render/draw_grid.h"

#include "platform/render/model.h"

namespace Veldra {
namespace {

constexpr float CellSize = 32;
/// Things seen only from nearer than this get cells of their own, so that distant trees do not drag grass along.
constexpr float ShortReach = 90;

DrawGrid::Entry Measure(const DrawItem& item) {
    const Mat4& matrix = item.matrix;
    // The largest of the three scales, so that the radius still covers a model stretched along one
    // axis.
    const float scale = std::sqrt(std::max({SqrLength(matrix[0]), SqrLength(matrix[1]), SqrLength(matrix[2])}));
    return {.center = Vec3(matrix * Vec4(item.model->LocalBounds().Center(), 1)),
            .radius = item.model->Radius() * scale,
            .reach = item.drawDistance > 0 ? item.drawDistance : item.model->DrawDistance(scale),
            .scale = scale,
            .item = item};
}

}  // namespace

DrawGrid::Id DrawGrid::Add(const DrawItem& item) {
    ++changes;
    if (freeIds.empty()) {
        freeIds.push_back(static_cast<Id>(places.size()));
        places.emplace_back();
    }
    Entry entry = Measure(item);
    entry.id = freeIds.back();
    freeIds.pop_back();

    // This may enlarge `cells` and move its elements, so the reference is taken afterwards.
    const int cellIndex = CellFor(entry);
    Cell& cell = cells[cellIndex];
    // `Remove` does not shrink a cell's bounds, so an emptied cell starts afresh here.
    if (cell.entries.empty()) {
        cell.bounds = {entry.center, entry.center};
        cell.reach = 0;
    }
    cell.bounds.Include(entry.center - entry.radius);
    cell.bounds.Include(entry.center + entry.radius);
    cell.reach = std::max(cell.reach, entry.reach);
    places[entry.id] = {cellIndex, static_cast<int>(cell.entries.size())};
    cell.entries.push_back(entry);
    return entry.id;
}

void DrawGrid::Remove(Id id) {
    ++changes;
    const Place place = places[id];
    std::vector<Entry>& entries = cells[place.cell].entries;
    // The last entry fills the gap, so its place has to change with it. If it is the removed entry
    // itself, the copies change nothing.
    places[entries.back().id] = place;
    entries[place.index] = entries.back();
    entries.pop_back();
    freeIds.push_back(id);
}

int DrawGrid::CellFor(const Entry& entry) {
    // Cell numbers are cut to 16 bits: 70 metres gives 2, and -10 gives 65535. Places 65536 cells
    // apart share a cell.
    const auto coordinate = [](float metres) { return uint64_t{static_cast<uint16_t>(FloorToInt(metres / CellSize))}; };
    const uint64_t key =
        coordinate(entry.center.x) << 17 | coordinate(entry.center.z) << 1 | (entry.reach < ShortReach);
    const auto [found, isNew] = cellByKey.try_emplace(key, static_cast<int>(cells.size()));
    if (isNew) cells.emplace_back();
    return found->second;
}

}  // namespace Veldra
