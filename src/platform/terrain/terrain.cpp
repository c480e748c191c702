/*
 * Keeps the ground that other components stand on. The data grows its height field on first use,
 * the terrain registers itself as the active one when it wakes, and grounded objects then take
 * their height from it and may reserve room around themselves.
 */
#include "platform/terrain/terrain.h"

#include "platform/terrain/outline.h"

namespace Veldra {
namespace {

struct ActiveTerrain : System {
    Ref<Terrain> terrain;
};

}  // namespace

VELDRA_ASSET(TerrainData, "terrains", "terrain");
VELDRA_TYPE(Terrain);
VELDRA_TYPE(OnGround);

void TerrainData::Describe(Schema<TerrainData>& schema) { schema.Base<Landscape>(); }

const HeightField& TerrainData::Field() const {
    // Later calls return this same field, so the landscape's settings take effect only up to the
    // first call.
    if (!field) field = GenerateHeightField(*this);
    return *field;
}

void TerrainData::Check(ContentCheck& check) const {
    if (cellsPerSide < 2 || cellSize <= 0) check.Error(*this, "a terrain needs at least two cells of some size");
    if (coast.size() < 3) check.Error(*this, "coast", "a coast needs at least three points");
}

void Terrain::Describe(Schema<Terrain>& schema) { schema.Field(VELDRA_MEMBER(Terrain, data)).Required(); }

Terrain* Terrain::Active() { return Engine::Get<ActiveTerrain>().terrain; }

void Terrain::Awake() { Engine::Get<ActiveTerrain>().terrain = this; }

void OnGround::Describe(Schema<OnGround>& schema) {
    schema.Field(VELDRA_MEMBER(OnGround, lift));
    schema.Field(VELDRA_MEMBER(OnGround, room));
}

void OnGround::Awake() {
    Terrain* terrain = Terrain::Active();
    if (!terrain) return;
    // Only the height is replaced: with the ground at 12 and a lift of 0.5, the object ends up at
    // 12.5.
    const Vec3 ground = terrain->GroundAt(Owner().Position());
    Owner().SetPosition(ground + Axis::Up * lift);
    if (room > 0) terrain->TakenGround().Take(OnMap(ground), room);
}

}  // namespace Veldra
