#include "framework/general_sounds_model.h"
#include "items/actions/localized_item_action.h"
#include "items/consume_item_model.h"
#include "platform/inventory/item_collection.h"
#include "player/vitals/vitals.h"

namespace Veldra {
namespace {

/// Eats or drinks one.
class ConsumeItemActions : public LocalizedItemAction {
public:
    ConsumeItemActions() : LocalizedItemAction("Key_Consume") {}

private:
    bool CanInvokeInternal(const ItemInfo& info, ItemUser*) override {
        return !GameModels().consumeItemModel->IsInCooldown() && MainCollectionHolding(info);
    }

    void InvokeActionInternal(const ItemInfo& info, ItemUser*) override {
        ItemCollection& collection = *MainCollectionHolding(info);
        collection.RemoveItem(info.WithAmount(1));

        const Models::ModelsHolder& models = GameModels();
        const auto gain = [&](std::string_view attribute) {
            return static_cast<float>(info.item->AttributeOr(attribute, 0));
        };
        models.playerHealthModel->SetHealth(models.playerHealthModel->Health() + gain("Health"));
        models.playerManaModel->SetMana(models.playerManaModel->Mana() + gain("Mana"));
        models.playerFoodModel->SetFood(models.playerFoodModel->Food() + gain("Food"));
        models.playerWaterModel->SetWater(models.playerWaterModel->Water() + gain("Water"));

        models.consumeItemModel->ItemConsumed(info.item->Definition());
        models.generalSoundsModel->PlaySound(&Models::GeneralSoundsModel::Sounds::consume);
        GrantLoot(*info.item, collection);
    }
};

}  // namespace

VELDRA_TYPE(ConsumeItemActions);

}  // namespace Veldra
