#include "framework/models/models_holder.h"
#include "items/inventory/player_inventory.h"
#include "quests/after_tutorial_controller.h"
#include "quests/announcements.h"
#include "quests/collections/collections_model.h"

namespace Veldra::Controllers {

/// Notes every item that enters the player's bag in the collections that list it.
class CollectionsController : public AfterTutorialController {
    static Models::CollectionsModel& Model() { return *GameModels().collectionsModel; }

    void OnEnable() override {
        Listen(Model().CollectionsCompleted, this, [](const std::string& id) {
            AnnounceUnlock("Key_Collection_Completed", Model().GetCollectionData(id)->icon);
        });
        AfterTutorialController::OnEnable();
    }

    void Initialize() override {
        Listen(PlayerInventory().MainItemCollection().OnItemAdded, this, &CollectionsController::OnItemAdded);
    }

    void OnItemAdded(const ItemInfo& added, const ItemStack&) {
        // A fault here must not break off the transfer that brought the item.
        try {
            for (const CollectionData* collection : Model().Collections()) {
                if (std::ranges::count(collection->collectionItems, added.Definition()) == 0) continue;
                Model().AddCollectedItem(collection->id, added.Definition()->ID());
            }
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
        }
    }
};

VELDRA_TYPE(CollectionsController);

}  // namespace Veldra::Controllers
