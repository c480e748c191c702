/*
 * Writes an item's name and description from localization keys that the item carries as
 * attributes. Both the name module and the description panel go through ShowText, which takes a
 * key in the given table if the attribute exists and plain fallback text otherwise. The panel
 * raises its event at the end of each fill, and a small component refills a panel whenever it is
 * enabled.
 */
#include "items/views/localized_item_description.h"

#include "platform/ui/label.h"

namespace Veldra::Views {
namespace {

/// Shows the string whose key the attribute holds, or else the fallback.
void ShowText(Label& label, const Item& item, std::string_view attribute, std::string_view table,
              std::string_view fallback) {
    // The attribute's presence decides; whether the table knows the key is not asked here.
    if (const auto* key = item.Attribute<std::string>(attribute)) {
        label.SetKey(table, *key);
    } else {
        label.SetText(fallback);
    }
}

// The localized name on an item view. An item without a key shows its own name.
class LocalizedNameItemView : public ItemViewModule {
public:
    static void Describe(Schema<LocalizedNameItemView>& schema) {
        schema.Field(VELDRA_MEMBER(LocalizedNameItemView, m_locNameAttributeName));
        schema.Field(VELDRA_MEMBER(LocalizedNameItemView, m_localizationTableName));
        schema.Link(VELDRA_MEMBER(LocalizedNameItemView, m_NameText)).Required();
    }

    void SetValue(const ItemInfo& info) override {
        ShowText(*m_NameText, *info.item, m_locNameAttributeName, m_localizationTableName, info.item->Name());
    }
    void Clear() override { m_NameText->SetText(""); }

private:
    std::string m_locNameAttributeName = "LocName";
    std::string m_localizationTableName = "Items Table";
    Ref<Label> m_NameText;
};

/// Fills a description panel again when it comes back, since its item may have changed meanwhile.
class ItemDescriptionValueSeter : public Component {
public:
    static void Describe(Schema<ItemDescriptionValueSeter>& schema) {
        schema.Link(VELDRA_MEMBER(ItemDescriptionValueSeter, itemDescription)).Required();
    }

private:
    // Hands the panel the value it already holds, just to make it fill its labels again.
    void OnEnable() override { itemDescription->SetValue(itemDescription->Value()); }

    Ref<ItemDescription> itemDescription;
};

}  // namespace

VELDRA_TYPE(LocalizedItemDescription);
VELDRA_TYPE(LocalizedNameItemView);
VELDRA_TYPE(ItemDescriptionValueSeter);

void LocalizedItemDescription::Describe(Schema<LocalizedItemDescription>& schema) {
    schema.Base<ItemDescription>();
    schema.Field(VELDRA_MEMBER(LocalizedItemDescription, m_locNameAttributeName));
    schema.Field(VELDRA_MEMBER(LocalizedItemDescription, m_localizationTableName));
}

void LocalizedItemDescription::OnSetValue() {
    if (const ItemPtr& item = Value().item) {
        ShowText(*nameText, *item, m_locNameAttributeName, m_localizationTableName, item->Name());
        // Without a key the panel shows its message for a missing description.
        ShowText(*descriptionText, *item, descriptionAttributeName, m_localizationTableName, noDescriptionMessage);
    } else {
        // Without an item there are no attributes to read, so the base panel fills itself in its
        // own way.
        ItemDescription::OnSetValue();
    }
    // Outside the branches, so listeners hear of an empty panel too, and after the labels are
    // written.
    OnSetValueEvent.Raise();
}

}  // namespace Veldra::Views
