/*
 * Turns an interaction with an object that has an Inventory into a request to show its contents,
 * unless a creature died a moment ago.
 */
#include "framework/views/cursor.h"
#include "items/loot/loot_models.h"
#include "items/loot/loot_object_settings.h"
#include "platform/audio/audio.h"
#include "platform/inventory/inventory.h"
#include "world/creatures/enemies_model.h"
#include "world/gathering/pickups.h"

namespace Veldra::Views {

class LootCursorViewController : public CursorViewController<LootCursorDataViewController> {
    /// The taps that killed a creature must not go on to open its remains.
    static constexpr float BlockInteractionTimeDelay = 0.5f;

    void Interact(GameObject& object) override {
        const float lastKill = GameModels().enemiesModel->LastEnemyDeathUnscaledTime();
        auto* contents = object.GetComponent<Inventory>();
        // A last kill time of 0 or less does not block. With a kill at 20.0, a tap at 20.3 is
        // ignored and one at 20.6 opens the container.
        if (!contents || (lastKill > 0 && Time::Unscaled() - lastKill < BlockInteractionTimeDelay)) return;
        // PreOpen comes before the request, so whatever it does to the container precedes the
        // window's reading of it.
        if (auto* spawner = object.GetComponentInParent<LootBoxSpawner>()) spawner->PreOpen();
        auto* settings = object.GetComponent<LootObjectSettings>();
        GameModels().lootViewModel->ShowLootView(*contents, settings);
        if (settings && settings->openSound) Engine::Get<Audio>().PlayAt(&object, settings->openSound);
    }
};

VELDRA_TYPE(LootCursorViewController);

}  // namespace Veldra::Views
