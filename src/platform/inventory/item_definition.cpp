/*
 * Reads item categories and definitions from content and settles what they inherit. Finalize
 * handles parents before children and a category before its definitions, so that each inherits
 * from attributes that are already complete. IsKindOf relies on the parent lists that Finalize
 * leaves behind.
 */
#include "platform/inventory/item_definition.h"

#include <algorithm>

#include "platform/inventory/stable_ids.h"

namespace Veldra {

VELDRA_ASSET(ItemCategory, "itemCategories", "item category");
VELDRA_ASSET(ItemDefinition, "items", "item");
VELDRA_CONTENT_RULE(CheckStableIDs<ItemDefinition>);

void ItemCategory::Describe(Schema<ItemCategory>& schema) {
    schema.Field(VELDRA_MEMBER(ItemCategory, parents));
    schema.Field(VELDRA_MEMBER(ItemCategory, unique));
    schema.Field(VELDRA_MEMBER(ItemCategory, attributes));
}

// Climbs through the parents depth first, and counts a category as its own kind. It tests neither
// for null nor for loops, which is why Finalize drops such parents.
bool ItemCategory::IsKindOf(const ItemCategory& other) const {
    const auto leadsThere = [&](const ItemCategory* parent) { return parent->IsKindOf(other); };
    return this == &other || std::ranges::any_of(parents, leadsThere);
}

void ItemCategory::Finalize(ContentCheck& check) {
    std::vector<const ItemCategory*> soundParents;
    for (const ItemCategory* parent : parents) {
        if (!parent) continue;
        // A parent that leads back here is reported and left out. One that is kept brings along
        // what it got from its own ancestors, and a child cannot switch an inherited unique off.
        if (!check.FinalizeFirst(*parent)) {
            check.Error(*this, "parents", fmt::format("\"{}\" descends from itself", Name()));
            continue;
        }
        soundParents.push_back(parent);
        unique = unique || parent->unique;
        attributes.Inherit(parent->attributes);
    }
    parents = std::move(soundParents);
}

void ItemDefinition::Describe(Schema<ItemDefinition>& schema) {
    schema.Field(VELDRA_MEMBER(ItemDefinition, id));
    schema.Field(VELDRA_MEMBER(ItemDefinition, category)).Required();
    schema.Field(VELDRA_MEMBER(ItemDefinition, attributes));
}

const ItemDefinition* ItemDefinition::Find(std::string_view name) { return GameContent().Find<ItemDefinition>(name); }

const ItemDefinition* ItemDefinition::FindByID(uint32_t id) { return FindAssetByID<ItemDefinition>(id); }

void ItemDefinition::Finalize(ContentCheck& check) {
    if (category && check.FinalizeFirst(*category)) attributes.Inherit(category->Attributes());
}

// "Wood" gives an amount of 1, and ["Wood", 3] gives 3. A list of another length, or one that does
// not begin with a string, leaves the definition as it was and the amount at 1.
void Codec<ItemDefinitionAmount>::Read(Reader& reader, const Json& json, ItemDefinitionAmount& value) {
    value.amount = 1;
    if (json.IsString()) return reader.Read(json, value.definition);

    const bool isPair = json.Items().size() == 2 && json.Items().front().IsString();
    if (!reader.Expect(isPair, json, "an item's name, or a list of a name and an amount")) return;
    reader.Read(json.Items().front(), value.definition);
    reader.Read(json.Items().back(), value.amount);
    reader.Expect(value.amount > 0, json.Items().back(), "an amount above 0");
}

}  // namespace Veldra
