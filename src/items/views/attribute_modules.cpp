/*
 * Fills the rows of an item description, each module from the one attribute it is handed. SetValue
 * reads the attribute in the form it expects, writes the labels and turns to Clear when there is
 * nothing fitting to show. Clear blanks the label of the weight row, while the other two modules
 * switch their whole object off. The equipment module writes no text of its own: it passes each
 * bonus to a row component, which takes the icon from the shared icons model and the name from the
 * localization tables.
 */
#include "framework/models/models_holder.h"
#include "items/views/icons_model.h"
#include "platform/inventory/views/item_description.h"
#include "platform/localization/localization.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

// The rows of an item's description. Only content names them.
namespace Veldra::Views {
namespace {

/// The weight of one, and of the whole stack in parentheses.
class WeightAttributeView : public AttributeViewModule {
public:
    static void Describe(Schema<WeightAttributeView>& schema) {
        schema.Field(VELDRA_MEMBER(WeightAttributeView, attributeText)).Required();
    }

    void SetValue(const AttributeInfo& attribute) override {
        const auto* weight = attribute.As<float>();
        // An attribute that holds no float blanks the row, so the text of the item before does not
        // stay.
        if (!weight) return Clear();
        std::string text = FormatNumber(*weight, "0.##");
        const int amount = attribute.item.amount;
        // A weight of 0.25 and an amount of 4 give "0.25  (1)"; a single item gets no parentheses.
        if (amount > 1) text += fmt::format("  ({})", FormatNumber(*weight * static_cast<float>(amount), "0.##"));
        attributeText->SetText(text);
    }
    void Clear() override { attributeText->SetText(""); }

private:
    Ref<Label> attributeText;
};

/// A value whose row is there only for the items that have it.
class HideableValueAttributeView : public AttributeViewModule {
public:
    static void Describe(Schema<HideableValueAttributeView>& schema) {
        schema.Field(VELDRA_MEMBER(HideableValueAttributeView, attributeText)).Required();
        schema.Field(VELDRA_MEMBER(HideableValueAttributeView, hideIfNullOrZeroValue));
    }

    void SetValue(const AttributeInfo& attribute) override {
        const std::string text = attribute.Text();
        // Zero is recognised by its text, so it has to read exactly "0".
        if (!attribute || (hideIfNullOrZeroValue && (text.empty() || text == "0"))) return Clear();
        attributeText->SetText(text);
    }
    void Clear() override { Owner().SetActive(false); }

private:
    Ref<Label> attributeText;
    bool hideIfNullOrZeroValue = false;
};

/// The row of one equipment bonus.
class EquipmentAttributeView : public Component {
public:
    static void Describe(Schema<EquipmentAttributeView>& schema) {
        schema.Field(VELDRA_MEMBER(EquipmentAttributeView, icon)).Required();
        schema.Field(VELDRA_MEMBER(EquipmentAttributeView, valueText)).Required();
        schema.Field(VELDRA_MEMBER(EquipmentAttributeView, nameText)).Required();
    }

    void Show(const EquipmentAttribute& bonus) {
        // For a type without an icon this passes null on, and the value and the name are still
        // filled in.
        icon->SetSprite(GameModels().iconsModel->GetEquipmentAttributeIcon(bonus.attributeType));
        valueText->SetText(FormatNumber(bonus.value, "0.##"));
        nameText->SetKey(Tables::Other, bonus.NameKey());
    }

private:
    Ref<Image> icon;
    Ref<Label> valueText, nameText;
};

/// As many of an item's equipment bonuses as there are rows.
class EquipmentAttributesAttributeView : public AttributeViewModule {
public:
    static void Describe(Schema<EquipmentAttributesAttributeView>& schema) {
        schema.Field(VELDRA_MEMBER(EquipmentAttributesAttributeView, attributeViews)).Required();
    }

    void SetValue(const AttributeInfo& attribute) override {
        const auto* bonuses = attribute.As<EquipmentAttributes>();
        if (!bonuses || bonuses->empty()) return Clear();
        // Runs over the rows, not the bonuses: with three rows, two bonuses leave the third row
        // off, and five bonuses lose their last two.
        for (size_t index = 0; index < attributeViews.size(); ++index) {
            if (index < bonuses->size()) attributeViews[index]->Show((*bonuses)[index]);
            // Comes after Show, so a row is switched on with its new content already in place.
            attributeViews[index]->Owner().SetActive(index < bonuses->size());
        }
    }
    void Clear() override { Owner().SetActive(false); }

private:
    std::vector<Ref<EquipmentAttributeView>> attributeViews;
};

}  // namespace

VELDRA_TYPE(WeightAttributeView);
VELDRA_TYPE(HideableValueAttributeView);
VELDRA_TYPE(EquipmentAttributeView);
VELDRA_TYPE(EquipmentAttributesAttributeView);

}  // namespace Veldra::Views
