/*
 * Trades map pieces for a new treasure hunt, taking the price from the hunt model both when it
 * checks and when it spends.
 */
#include "items/actions/localized_item_action.h"
#include "platform/inventory/item_collection.h"
#include "world/treasure/treasure_hunt_model.h"

namespace Veldra {

/// Spends enough pieces for a map, and so starts a treasure hunt.
class CombineMapPiecesItemActions : public LocalizedItemAction {
public:
    CombineMapPiecesItemActions() : LocalizedItemAction("Key_Combine") {}

private:
    static int PiecesNeeded() { return GameModels().treasureHuntModel->MapPiecesToGetMap(); }

    bool CanInvokeInternal(const ItemInfo& info, ItemUser*) override {
        return MainCollectionHolding(info, PiecesNeeded());
    }

    void InvokeActionInternal(const ItemInfo& info, ItemUser*) override {
        // Relies on CanInvokeInternal having passed, as the collection found is used without a
        // null test.
        MainCollectionHolding(info)->RemoveItem(info.WithAmount(PiecesNeeded()));
        GameModels().treasureHuntModel->ActivateNewTreasureHuntSpawner();
    }
};

VELDRA_TYPE(CombineMapPiecesItemActions);

}  // namespace Veldra
