/*
 * Looks up an item's display name in the Items table, and registers a content rule that checks the
 * keys of item names and descriptions against that same table.
 */
#include "items/item_texts.h"

#include "platform/inventory/item_definition.h"
#include "platform/localization/localization.h"

namespace Veldra {
namespace {

void CheckItemTexts(ContentCheck& check) {
    for (const ItemDefinition* definition : check.GetContent().All<ItemDefinition>()) {
        for (const char* attribute : {"LocName", "Description"}) {
            const auto* key = definition->Attribute<std::string>(attribute);
            const std::string fault = key ? CheckStringKey(check.GetContent(), Tables::Items, *key) : "";
            // The error names the attribute at fault, for example "attributes/LocName", and the
            // loop goes on, so one run can report several items.
            if (!fault.empty()) check.Error(*definition, fmt::format("attributes/{}", attribute), fault);
        }
    }
}

}  // namespace

VELDRA_CONTENT_RULE(CheckItemTexts);

const std::string& LocalizedItemName(const ItemDefinition& definition) {
    const auto* key = definition.Attribute<std::string>("LocName");
    // Both branches have to be references to strings that outlive the call. If either gave a
    // value, the function would return a reference to a temporary.
    return key ? Localize(Tables::Items, *key) : definition.Name();
}

}  // namespace Veldra
