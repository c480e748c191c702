#pragma once

#include "platform/inventory/item_action.h"

namespace Veldra {

/// An item action whose name follows the selected language.
class LocalizedItemAction : public ItemAction {
public:
    static void Describe(Schema<LocalizedItemAction>& schema);

    void Initialize(bool force) override;

protected:
    explicit LocalizedItemAction(std::string key) : m_localizationKey(std::move(key)) {}

    /// For an action whose name depends on the item.
    void SetLocalizationKey(const std::string& key);
    const std::string& Localized(std::string_view key) const;

    /// The main collection of the inventory that the item lies in, if it holds that many of the item; or none.
    static ItemCollection* MainCollectionHolding(const ItemInfo& info, int amount = 1);
    /// Grants a roll of the item's "LootSettings", if it has any, and answers what came of it.
    static std::vector<ItemDefinitionAmount> GrantLoot(const Item& item, ItemCollection& receiver);

private:
    void SetLocalizedName() { SetName(Localized(m_localizationKey)); }

    std::string m_localizationTableName = "UI Table";
    std::string m_localizationKey;
};

/// An action on part of a stack: it asks how many, unless there is only one.
class QuantityItemAction : public LocalizedItemAction {
public:
    static void Describe(Schema<QuantityItemAction>& schema);

protected:
    using LocalizedItemAction::LocalizedItemAction;

    /// The stack may have shrunk or gone while the picker was open.
    virtual void InvokeWithAmount(const ItemInfo& picked, ItemUser* user) = 0;

private:
    void InvokeActionInternal(const ItemInfo& info, ItemUser* user) final;

    bool m_useQuantityPicker = true;
    Subscriptions pendingPicker;
};

}  // namespace Veldra
