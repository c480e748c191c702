#pragma once

#include "framework/models/models_holder.h"
#include "platform/character/character_locomotion.h"
#include "support/engine_test.h"

namespace Veldra {

/// The shipped player and its controls on a proving ground, high above the world.
class PlayerTest : public EngineTest {
protected:
    static inline const Vec3 Origin{0, 1000, 0};

    void SetUp() override { BootProvingGround(); }

    /// `templates`: more entries for the list of templates, each followed by a comma; `lists`: more lists, likewise.
    void BootProvingGround(std::string_view templates = "", std::string_view lists = "") {
        BootWithShippedContent("{" + std::string(lists) + R"("templates": [)" + std::string(templates) + R"(
          {"name": "Test Slab", "layer": "Terrain", "BoxCollider": {"center": [0, -0.5, 0], "size": [400, 1, 400]}},
          {"name": "Test Water", "extends": "Test Slab", "layer": "Water", "tag": "Water"},
          {"name": "Test Thing", "SphereCollider": {"radius": 0.2}}]})",
                               1);
        floor = &Spawn("Test Slab", Origin);
        ASSERT_TRUE(RunUntil([] { return Character().TimeScale() > 0; }));
        player.PlaceAt(Origin);
        RunFor(1);
    }

    static CharacterLocomotion& Character() { return *GameModels().playerGO->GetComponent<CharacterLocomotion>(); }

    Ref<GameObject> floor;
};

}  // namespace Veldra
