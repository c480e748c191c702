/*
 * Stores attribute values by name and converts them from and to JSON, with each attribute's class
 * deciding the type. Reading takes one of two paths: written content reports its mistakes to the
 * reader it came with, while saved data skips what no longer fits. Writing needs no such choice,
 * since each value is kept beside the attribute that can write it.
 */
#include "platform/inventory/item_attribute.h"

#include "platform/core/log.h"
#include "platform/ui/sprite.h"

namespace Veldra {
namespace {

class BoolAttribute : public ItemAttributeOf<bool> {};
class IntAttribute : public ItemAttributeOf<int> {};
class FloatAttribute : public ItemAttributeOf<float> {};
class StringAttribute : public ItemAttributeOf<std::string> {};
class SpriteAttribute : public ItemAttributeOf<const Sprite*> {};

void ReadWritten(Reader& reader, const Json::Member& member, AttributeValues& values) {
    const ItemAttribute* attribute = nullptr;
    reader.Read(Detail::KeyAsValue(member, false), attribute);
    if (attribute) values.Set(*attribute, attribute->ReadAny(reader, member.value));
}

void ReadSaved(const Json::Member& member, AttributeValues& values) {
    // A reader of its own keeps a failure here from counting against the rest of the saved game,
    // and lets each value be judged alone.
    Reader reader;
    const auto* attribute = GameContent().Find<ItemAttribute>(member.key);
    std::any value = attribute ? attribute->ReadAny(reader, member.value) : std::any();
    if (!attribute || reader.HasFailed()) return Log::Warning("Skipped the saved item attribute \"{}\"", member.key);
    values.Set(*attribute, std::move(value));
}

}  // namespace

VELDRA_ASSET(ItemAttribute, "itemAttributes", "item attribute");
VELDRA_TYPE(BoolAttribute);
VELDRA_TYPE(IntAttribute);
VELDRA_TYPE(FloatAttribute);
VELDRA_TYPE(StringAttribute);
VELDRA_TYPE(SpriteAttribute);

const std::any* AttributeValues::Find(std::string_view name) const {
    const Value* value = FindIn(values, name);
    return value ? &value->held : nullptr;
}

void AttributeValues::Set(const ItemAttribute& attribute, std::any value) {
    // A value already held under this name is replaced.
    values[attribute.Name()] = {&attribute, std::move(value)};
}

void AttributeValues::Inherit(const AttributeValues& fallback) {
    // Inserting a range into a map leaves existing keys alone, so own values win: {A: 1}
    // inheriting {A: 2, B: 3} becomes {A: 1, B: 3}.
    values.insert(fallback.values.begin(), fallback.values.end());
}

Json AttributeValues::Write() const {
    Json json = Json::MakeObject();
    // The map is sorted by name, so the order in which values were set does not show in the
    // result. Item::IsSimilar depends on that when it compares.
    for (const auto& [name, value] : values) json.Set(name, value.attribute->WriteAny(value.held));
    return json;
}

void Codec<AttributeValues>::Read(Reader& reader, const Json& json, AttributeValues& values) {
    if (!reader.Expect(json.IsObject(), json, "an object")) return;
    for (const Json::Member& member : json.Entries()) {
        if (reader.IsContent()) {
            ReadWritten(reader, member, values);
        } else {
            ReadSaved(member, values);
        }
    }
}

}  // namespace Veldra
