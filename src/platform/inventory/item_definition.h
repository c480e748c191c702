#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/inventory/item_attribute.h"

namespace Veldra {

/// A sort of item. It inherits the attributes of its parents, the first parent's before the second's.
class ItemCategory : public Asset, public AttributeReading<ItemCategory> {
public:
    static void Describe(Schema<ItemCategory>& schema);

    /// Whether this is `other` or descends from it.
    bool IsKindOf(const ItemCategory& other) const;
    /// Unique items never stack: each is a thing of its own, with its own wear. Passes down to child categories.
    bool IsUnique() const { return unique; }

    const std::any* FindAttribute(std::string_view name) const { return attributes.Find(name); }
    const AttributeValues& Attributes() const { return attributes; }

private:
    void Finalize(ContentCheck& check) override;

    std::vector<const ItemCategory*> parents;
    bool unique = false;
    AttributeValues attributes;
};

/// What all items of one name have in common. An attribute it lacks is its category's.
class ItemDefinition : public Asset, public AttributeReading<ItemDefinition> {
public:
    static void Describe(Schema<ItemDefinition>& schema);

    /// From the running engine's content; none when it has no such item.
    static const ItemDefinition* Find(std::string_view name);
    static const ItemDefinition* FindByID(uint32_t id);

    /// What saved games know the item by: it must never change.
    uint32_t ID() const { return id; }
    const ItemCategory& Category() const { return *category; }
    /// Whether its category is this one or descends from it.
    bool IsIn(const ItemCategory& other) const { return category && category->IsKindOf(other); }
    bool IsUnique() const { return category && category->IsUnique(); }

    const std::any* FindAttribute(std::string_view name) const { return attributes.Find(name); }

private:
    void Finalize(ContentCheck& check) override;

    uint32_t id = 0;
    const ItemCategory* category = nullptr;
    AttributeValues attributes;
};

/// So many of one sort of item. In content: `["Wood", 3]`, or `"Wood"` for one.
struct ItemDefinitionAmount {
    const ItemDefinition* definition = nullptr;
    int amount = 0;

    bool operator==(const ItemDefinitionAmount&) const = default;
};

template <>
struct Codec<ItemDefinitionAmount> {
    static void Read(Reader& reader, const Json& json, ItemDefinitionAmount& value);
};

}  // namespace Veldra
