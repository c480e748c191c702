#include "platform/render/ground_cover.h"

#include "driver/building_driver.h"
#include "platform/building/piece.h"
#include "platform/render/mesh_renderer.h"
#include "platform/terrain/terrain.h"
#include "support/engine_test.h"

namespace Veldra {
namespace {

class GroundCoverTest : public EngineTest {
protected:
    /// The grass, flowers and pebbles that stand on the ground within the box, in the space of the object.
    static int CoverWithin(const GameObject& object, const Bounds& box) {
        int count = 0;
        for (const ModelInstances* patch : Find<GroundCover>().Owner().GetComponentsInChildren<ModelInstances>()) {
            for (size_t i = 0; i < patch->Count(); ++i)
                count += box.Contains(object.InverseTransformPoint(patch->PositionOf(i)));
        }
        return count;
    }

    /// No cover under the boards of the floor, and the cover back where it stood once it is gone.
    void ExpectBareUntilItGoes(GameObject& floor) {
        const Bounds underTheBoards = Bounds::Around({0, -0.7f, 0}, {3, 1.4f, 3});
        EXPECT_EQ(CoverWithin(floor, underTheBoards), 0);

        GameObject& marker = GameObject::Create("Where It Stood");
        marker.SetPosition(floor.Position());
        marker.SetRotation(floor.Rotation());
        Destroy(&floor);
        Step(2);
        EXPECT_GT(CoverWithin(marker, underTheBoards), 3);
    }
};

TEST_F(GroundCoverTest, NoGrassGrowsUnderAFloorLaidLowOnAMeadowUntilTheFloorGoes) {
    BootWorld();
    // Thick grass, as it grows the same at every visit.
    const Vec3 meadow = Terrain::Active()->GroundAt({472, 0, 133});
    player.PlaceAt(meadow);
    GameObject& foundation = BuildingDriver(*this).Build("Foundation", meadow + Vec3(0, 0, 4)).Owner();
    Step(2);
    ExpectBareUntilItGoes(foundation);
}

TEST_F(GroundCoverTest, AFloorBroughtBackFromASaveKeepsTheGrassDownAndGivesItBackWhenItGoes) {
    BootWorld();
    const Vec3 meadow = Terrain::Active()->GroundAt({472, 0, 133});
    player.PlaceAt(meadow);
    const Vec3 built = BuildingDriver(*this).Build("Foundation", meadow + Vec3(0, 0, 4)).Position();
    RestartWorld();
    player.PlaceAt(meadow);
    Step(2);
    // Brought back where the save puts it only after it has come into the world.
    GameObject& foundation = Find<PieceBehaviour>().Owner();
    ASSERT_LT(Distance(foundation.Position(), built), 0.01f);
    ExpectBareUntilItGoes(foundation);
}

}  // namespace
}  // namespace Veldra
