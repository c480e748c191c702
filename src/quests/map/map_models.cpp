/*
 * Keeps the uncovered cells of the map as one flat list of flags and turns points of the world
 * into places in it. Uncovering and asking both go through CellAt and IndexOf, so the bounds are
 * checked in one place.
 */
#include "quests/map/map_models.h"

#include "framework/models/models_holder.h"

namespace Veldra::Models {

VELDRA_MODEL(MapModel, mapModel);
VELDRA_MODEL(MapTeleportsModel, mapTeleportsModel);

void MapData::Describe(Schema<MapData>& schema) { schema.Field(VELDRA_MEMBER(MapData, openCellsData)); }

void MapModel::Describe(Schema<MapModel>& schema) {
    schema.Base<Saved>();
    schema.Field(VELDRA_MEMBER(MapModel, cellSideLength));
    schema.Field(VELDRA_MEMBER(MapModel, mapOneSideCellsCount));
    schema.Field(VELDRA_MEMBER(MapModel, checkOpenCellsInterval));
}

void MapModel::Awake() {
    // Starts with the whole map covered: 20 cells to a side make 400 flags.
    data.openCellsData.assign(static_cast<size_t>(mapOneSideCellsCount) * mapOneSideCellsCount, false);
}

void MapModel::CheckNewOpenCells(float x, float z) {
    bool isCellsDataChanged = false;
    for (const int dx : {-1, 0, 1}) {
        for (const int dz : {-1, 0, 1}) {
            const std::optional<size_t> index = IndexOf(CellAt(x, z) + Int2(dx, dz));
            // Neighbours beyond the edge have no index and are skipped, so from the corner cell
            // (0, 0) four of the nine remain.
            if (!index || data.openCellsData[*index]) continue;
            data.openCellsData[*index] = true;
            isCellsDataChanged = true;
        }
    }
    // Raised once for up to nine new cells, and not at all when they were open already, which
    // spares the listeners needless work.
    if (isCellsDataChanged) OnChanged.Raise();
}

bool MapModel::CheckIfPointOnMapOpen(float x, float z) const {
    const std::optional<size_t> index = IndexOf(CellAt(x, z));
    return index && data.openCellsData[*index];
}

Int2 MapModel::CellAt(float x, float z) const {
    return {TruncateToInt(x / cellSideLength), TruncateToInt(z / cellSideLength)};
}

std::optional<size_t> MapModel::IndexOf(Int2 cell) const {
    if (std::min(cell.x, cell.y) < 0 || std::max(cell.x, cell.y) >= mapOneSideCellsCount) return std::nullopt;
    // With cells of 50 and 20 to a side, the point (120, 60) lies in cell (2, 1), which has index
    // 2 + 1 * 20 = 22.
    const size_t index = cell.x + cell.y * mapOneSideCellsCount;
    if (index >= data.openCellsData.size()) return std::nullopt;
    return index;
}

void TeleportPoint::Describe(Schema<TeleportPoint>& schema) {
    schema.Field(VELDRA_MEMBER(TeleportPoint, pointName)).Required();
    schema.Field(VELDRA_MEMBER(TeleportPoint, position)).Required();
}

void MapTeleportsModel::Describe(Schema<MapTeleportsModel>& schema) {
    schema.Field(VELDRA_MEMBER(MapTeleportsModel, teleportPoints));
    schema.Field(VELDRA_MEMBER(MapTeleportsModel, coinsPrice));
}

}  // namespace Veldra::Models
