/*
 * Keeps an action's name in the selected language, and gives item actions shared help with loot,
 * the main collection and the choice of a quantity. The stored key is looked up in one table and
 * set as the name, again whenever the locale changes. Invoking a quantity action leads to
 * InvokeWithAmount, either at once or later from the OK button of a popup.
 */
#include "items/actions/localized_item_action.h"

#include "framework/items/random_loot_settings.h"
#include "framework/popups/quantity_picker.h"
#include "platform/inventory/inventory.h"
#include "platform/localization/localization.h"

namespace Veldra {
namespace {

// Lets an item carry a pointer to loot settings, the attribute type that GrantLoot asks for.
class LootAttribute : public ItemAttributeOf<const RandomLootSettings*> {};

}  // namespace

VELDRA_TYPE(LootAttribute);

void LocalizedItemAction::Describe(Schema<LocalizedItemAction>& schema) {
    schema.Base<ItemAction>();
    schema.Field(VELDRA_MEMBER(LocalizedItemAction, m_localizationTableName));
}

void LocalizedItemAction::Initialize(bool force) {
    if (!force) return;
    SetLocalizedName();
    Event<>& localeChanged = Engine::Get<Localization>().OnSelectedLocaleChanged;
    // Removing first keeps a repeated forced call from registering the handler twice.
    localeChanged.Remove(this, &LocalizedItemAction::SetLocalizedName);
    localeChanged.Add(this, &LocalizedItemAction::SetLocalizedName);
}

void LocalizedItemAction::SetLocalizationKey(const std::string& key) {
    m_localizationKey = key;
    SetLocalizedName();
}

const std::string& LocalizedItemAction::Localized(std::string_view key) const {
    return Localize(m_localizationTableName, key);
}

ItemCollection* LocalizedItemAction::MainCollectionHolding(const ItemInfo& info, int amount) {
    const Inventory* inventory = info.GetInventory();
    if (!inventory || !inventory->MainItemCollection().HasItem(*info.item, amount)) return nullptr;
    return &inventory->MainItemCollection();
}

std::vector<ItemDefinitionAmount> LocalizedItemAction::GrantLoot(const Item& item, ItemCollection& receiver) {
    const auto* table = item.AttributeOr<const RandomLootSettings*>("LootSettings", nullptr);
    if (!table) return {};
    std::vector<ItemDefinitionAmount> loot = table->GetRandomLoot();
    receiver.AddItems(loot);
    return loot;
}

void QuantityItemAction::Describe(Schema<QuantityItemAction>& schema) {
    schema.Base<LocalizedItemAction>();
    schema.Field(VELDRA_MEMBER(QuantityItemAction, m_useQuantityPicker));
}

void QuantityItemAction::InvokeActionInternal(const ItemInfo& info, ItemUser* user) {
    using namespace Views;
    // With the picker switched off, the whole of info.amount goes through.
    if (info.amount == 1 || !m_useQuantityPicker) return InvokeWithAmount(info, user);

    // Drops the handlers of an earlier picker, so that its OK button can't invoke the action too.
    pendingPicker.Clear();
    IView* shown = GameViews().Show(ViewConfigID::QuantityPickerPopup, QuantityPickerData(info.amount));
    auto* picker = dynamic_cast<QuantityPickerPopupView*>(shown);
    if (!picker) return;
    // This runs after the method has returned, so the info is captured by value and the user
    // through a Ref. The amount is read on OK: picking 3 of a stack of 10 passes on an info with
    // amount 3.
    pendingPicker.Add(picker->OnPreOkButton, this, [this, picker, info, user = Ref<ItemUser>(user)] {
        InvokeWithAmount(info.WithAmount(picker->Amount()), user);
    });
    pendingPicker.Add(picker->OnHide, this, [this] { pendingPicker.Clear(); });
}

}  // namespace Veldra
