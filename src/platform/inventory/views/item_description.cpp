/*
 * Turns an item's name, description and single attributes into text and module updates.
 * ItemAttributeView looks its attribute up by name and passes the result to every attribute module
 * below it, while ItemDescription fills its two labels directly.
 */
#include "platform/inventory/views/item_description.h"

#include "platform/core/number_format.h"
#include "platform/ui/label.h"

namespace Veldra {

VELDRA_TYPE(ItemAttributeView);
VELDRA_TYPE(ItemDescription);

std::string AttributeInfo::Text() const {
    // The cast matches the exact stored type, so a double yields no text. It also gives null for a
    // null value, which makes a missing attribute end as an empty string.
    if (const auto* number = As<float>()) return FormatNumber(*number);
    if (const auto* wholeNumber = As<int>()) return FormatNumber(*wholeNumber);
    const auto* text = As<std::string>();
    return text ? *text : std::string();
}

void ItemAttributeView::Describe(Schema<ItemAttributeView>& schema) {
    schema.Field(VELDRA_MEMBER(ItemAttributeView, attribute)).Required();
}

void ItemAttributeView::SetValue(const ItemInfo& info) {
    const AttributeInfo entry{info ? info.item->FindAttribute(attribute->Name()) : nullptr, info};
    Owner().SetActive(true);
    // Inactive ones are included, or a module that had hidden itself would not be found again. An
    // empty item reaches them too, as an entry with a null value.
    for (AttributeViewModule* module : Owner().GetComponentsInChildren<AttributeViewModule>(Inactive::Include)) {
        module->Owner().SetActive(true);
        module->SetValue(entry);
    }
}

void ItemDescription::Describe(Schema<ItemDescription>& schema) {
    schema.Field(VELDRA_MEMBER(ItemDescription, nameText)).Required();
    schema.Field(VELDRA_MEMBER(ItemDescription, descriptionText)).Required();
    schema.Field(VELDRA_MEMBER(ItemDescription, descriptionAttributeName));
    schema.Field(VELDRA_MEMBER(ItemDescription, noDescriptionMessage));
}

void ItemDescription::OnSetValue() {
    const ItemPtr& item = Value().item;
    nameText->SetText(item ? item->Name() : "");
    descriptionText->SetText(item ? item->AttributeOr(descriptionAttributeName, noDescriptionMessage) : "");
}

}  // namespace Veldra
