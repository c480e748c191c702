#pragma once

#include "platform/inventory/item_definition.h"
#include "platform/localization/localization.h"
#include "platform/scene/call_list.h"
#include "platform/storage/saver.h"

namespace Veldra {

struct ActivateByItemsData {
    static void Describe(Schema<ActivateByItemsData>& schema);

    bool activated = false;
};

/// A device that the player sets going by handing over a list of items.
class ActivateByItems : public Saved<ActivateByItemsData> {
public:
    static void Describe(Schema<ActivateByItems>& schema);

    const std::vector<ItemDefinitionAmount>& RequiredItems() const { return requiredItems; }
    /// The line that its cursor shows.
    const StringKey<Tables::Other>& Message() const { return message; }

    bool Activated() const { return data.activated; }
    void SetActivated(bool value);
    /// Takes all of the items from the player's bag, or none of them. Answers whether it is activated now.
    bool TryActivate();

    /// Also raised after a load.
    Event<> OnChanged;

private:
    void OnApplied() override { Announce(); }
    void Announce();

    std::vector<ItemDefinitionAmount> requiredItems;
    StringKey<Tables::Other> message;
    CallList onActivated, onDeactivated;
};

}  // namespace Veldra
