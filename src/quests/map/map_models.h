#pragma once

#include "platform/storage/saver.h"

namespace Veldra::Models {

struct MapData {
    static void Describe(Schema<MapData>& schema);

    /// True where uncovered; row by row along +X, from the world's origin.
    std::vector<bool> openCellsData;
};

/// Which cells of the island's map the player has uncovered.
class MapModel : public Saved<MapData> {
public:
    static void Describe(Schema<MapModel>& schema);

    const std::vector<bool>& OpenCellsData() const { return data.openCellsData; }
    float CheckOpenCellsInterval() const { return checkOpenCellsInterval; }
    float CellSideLength() const { return cellSideLength; }
    int MapOneSideCellsCount() const { return mapOneSideCellsCount; }

    /// Uncovers the cell under a point of the world and the eight around it.
    void CheckNewOpenCells(float x, float z);
    /// False outside the grid.
    bool CheckIfPointOnMapOpen(float x, float z) const;

    Event<> OnChanged;

private:
    void Awake() override;
    void OnApplied() override { OnChanged.Raise(); }

    Int2 CellAt(float x, float z) const;
    /// Nothing for a cell outside the grid, or beyond the end of the saved record.
    std::optional<size_t> IndexOf(Int2 cell) const;

    float cellSideLength = 50;
    int mapOneSideCellsCount = 20;
    float checkOpenCellsInterval = 3;
};

struct TeleportPoint {
    static void Describe(Schema<TeleportPoint>& schema);

    /// Shown as it is, in every language.
    std::string pointName;
    Vec3 position;
};

/// The places on the island that the player can pay to be taken to.
class MapTeleportsModel : public Component {
public:
    static void Describe(Schema<MapTeleportsModel>& schema);

    const std::vector<TeleportPoint>& TeleportPoints() const { return teleportPoints; }
    /// A price that content may set. What a teleport costs is the price of its purchase, which the map shows.
    int CoinsPrice() const { return coinsPrice; }

private:
    std::vector<TeleportPoint> teleportPoints;
    int coinsPrice = 5;
};

}  // namespace Veldra::Models
