/*
 * Draws the extras on an item's slot: stack weight, durability, repairs, dimming, cooldown and
 * selection. Each module gets the item through SetValue and goes back to its empty look in Clear;
 * several SetValue methods call Clear themselves when the item lacks what they show. Most hold
 * nothing but their widgets and settings. The cooldown module also runs a routine that follows the
 * shared consume model, and the equipped module remembers two flags, because selection and item
 * reach it by separate calls.
 */
#include "framework/models/models_holder.h"
#include "items/consume_item_model.h"
#include "platform/core/number_format.h"
#include "platform/inventory/item_collection.h"
#include "platform/inventory/views/item_view.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

// The game's own item view modules. Only content names them.
namespace Veldra::Views {
namespace {

/// What a stack of more than one weighs.
class WeightItemView : public ItemViewModule {
public:
    static void Describe(Schema<WeightItemView>& schema) {
        schema.Link(VELDRA_MEMBER(WeightItemView, weightText)).Required();
    }

    void SetValue(const ItemInfo& info) override {
        const auto* weight = info.item->Attribute<float>("Weight");
        // A single item shows no weight, and neither does one without the attribute.
        if (!weight || info.amount <= 1) return Clear();
        // Three items of 0.5 read "1.50 kg".
        weightText->SetText(FormatNumber(*weight * static_cast<float>(info.amount), "0.00") + " kg");
        // Clear disables the label, so it has to be enabled again for the next stack.
        weightText->SetEnabled(true);
    }
    void Clear() override { weightText->SetEnabled(false); }

private:
    Ref<Label> weightText;
};

// A bar for the share of durability left, coloured along a gradient. An item that lacks either of
// the two attributes has no bar.
class DurabilityItemView : public ItemViewModule {
public:
    static void Describe(Schema<DurabilityItemView>& schema) {
        schema.Field(VELDRA_MEMBER(DurabilityItemView, fillBar)).Required();
        schema.Field(VELDRA_MEMBER(DurabilityItemView, fillImage)).Required();
        schema.Field(VELDRA_MEMBER(DurabilityItemView, durabilityGradient)).Required();
    }

    void SetValue(const ItemInfo& info) override {
        const auto* durability = info.item->Attribute<float>("Durability");
        const auto* full = info.item->Attribute<float>("DurabilityMax");
        if (!durability || !full) return Clear();
        fillBar->SetActive(true);
        fillImage->SetFillAmount(*durability / *full);
        // The colour is worked out from the fill read back from the image, so it goes with the bar
        // as the image holds it.
        fillImage->SetColor(ColorAt(fillImage->FillAmount()));
    }
    void Clear() override { fillBar->SetActive(false); }

private:
    // ColorAt blends two neighbouring colours. With a single one, spans would be 0 and span -1,
    // which is outside the vector.
    void Check(ContentCheck& check) const override {
        if (durabilityGradient.size() < 2) check.Error(*this, "durabilityGradient", "expected at least two colours");
    }

    // With three colours there are two spans. A fill of 0.75 gives along 1.5 and span 1, so the
    // result lies halfway between the second and the third colour.
    Color ColorAt(float fill) const {
        const int spans = static_cast<int>(durabilityGradient.size()) - 1;
        const float along = fill * static_cast<float>(spans);
        // A full bar would start at the last colour and read one past it. Held to the last span,
        // it blends by 1 and gives the last colour itself.
        const int span = std::min(FloorToInt(along), spans - 1);
        return Lerp(durabilityGradient[span], durabilityGradient[span + 1], along - static_cast<float>(span));
    }

    Ref<GameObject> fillBar;
    Ref<Image> fillImage;
    /// Evenly spaced, from broken to new.
    std::vector<Color> durabilityGradient;
};

/// A marker for each repair that the item has left.
class RepairsCountItemView : public ItemViewModule {
public:
    static void Describe(Schema<RepairsCountItemView>& schema) {
        schema.Field(VELDRA_MEMBER(RepairsCountItemView, repairs));
    }

    // An item without the attribute counts as having no repairs left.
    void SetValue(const ItemInfo& info) override { Show(info.item->AttributeOr("RepairsCount", 0)); }
    void Clear() override { Show(0); }

private:
    void Show(int count) {
        // Touches every marker, so those of the item before go off. A count above the number of
        // markers lights them all.
        for (int index = 0; index < std::ssize(repairs); ++index) repairs[index]->SetActive(index < count);
    }

    std::vector<Ref<GameObject>> repairs;
};

/// Dims the icon of an item of which there is none.
class ZeroItemView : public ItemViewModule {
public:
    static void Describe(Schema<ZeroItemView>& schema) {
        schema.Link(VELDRA_MEMBER(ZeroItemView, itemIcon)).Required();
        schema.Field(VELDRA_MEMBER(ZeroItemView, normalIconColor));
        schema.Field(VELDRA_MEMBER(ZeroItemView, zeroIconColor));
    }

    void SetValue(const ItemInfo& info) override {
        itemIcon->SetColor(info.amount <= 0 ? zeroIconColor : normalIconColor);
    }
    // An empty slot gets the normal colour, not the one for zero.
    void Clear() override { itemIcon->SetColor(normalIconColor); }

private:
    Ref<Image> itemIcon;
    Color normalIconColor, zeroIconColor;
};

/// What is left of the shared consume cooldown, over the items that have to wait for it.
class ConsumableCooldownItemView : public ItemViewModule {
public:
    static void Describe(Schema<ConsumableCooldownItemView>& schema) {
        schema.Link(VELDRA_MEMBER(ConsumableCooldownItemView, fillImage)).Required();
        schema.Field(VELDRA_MEMBER(ConsumableCooldownItemView, category));
    }

    void SetValue(const ItemInfo& info) override {
        // Set before Restart, which reads it to decide whether the overlay shows.
        showsConsumable = !category || info.item->Definition().IsIn(*category);
        Restart();
    }
    void Clear() override {
        showsConsumable = false;
        Restart();
    }

private:
    // The cooldown may have begun or run out while this was disabled, so the overlay is worked out
    // afresh and not just at the next consumption.
    void OnEnable() override {
        Listen(GameModels().consumeItemModel->OnItemConsumed, this, &ConsumableCooldownItemView::Restart);
        Restart();
    }

    // Brings the overlay in line with the item and the cooldown. It is called for a new item, a
    // cleared slot, a consumption and on enabling.
    void Restart() {
        // Stopped first, so that no two routines drive the same image, and none goes on for an
        // item that does not wait.
        StopAllRoutines();
        const bool waits = showsConsumable && GameModels().consumeItemModel->IsInCooldown();
        fillImage->SetEnabled(waits);
        if (waits) StartRoutine(ShowCooldown());
    }

    Routine ShowCooldown() {
        while (GameModels().consumeItemModel->IsInCooldown()) {
            // The overlay shrinks as time passes: a progression of 0.25 leaves it 0.75 full.
            fillImage->SetFillAmount(1 - GameModels().consumeItemModel->CooldownProgression());
            co_await NextFrame();
        }
        // Reached when the cooldown runs out by itself; a stopped routine leaves the image to
        // Restart.
        fillImage->SetEnabled(false);
    }

    Ref<Image> fillImage;
    /// None: every item.
    const ItemCategory* category = nullptr;
    bool showsConsumable = false;
};

/// Colours a slot by whether it is selected and whether its item is equipped.
class MyEquippedSelectItemView : public ItemViewModule, public ISelectableModule {
public:
    static void Describe(Schema<MyEquippedSelectItemView>& schema) {
        schema.Link(VELDRA_MEMBER(MyEquippedSelectItemView, backgroundImage)).Required();
        schema.Field(VELDRA_MEMBER(MyEquippedSelectItemView, selectedOutline)).Required();
        schema.Field(VELDRA_MEMBER(MyEquippedSelectItemView, defaultColor));
        schema.Field(VELDRA_MEMBER(MyEquippedSelectItemView, equippedColor));
        schema.Field(VELDRA_MEMBER(MyEquippedSelectItemView, equippedSelectedColor));
        schema.Field(VELDRA_MEMBER(MyEquippedSelectItemView, selectedColor));
        schema.Field(VELDRA_MEMBER(MyEquippedSelectItemView, equippedAttributeName));
        schema.Field(VELDRA_MEMBER(MyEquippedSelectItemView, equipmentCollectionID));
    }

    void SetValue(const ItemInfo& info) override {
        // The item's own attribute outranks its collection: one that says false leaves the item
        // unequipped even in the equipment collection.
        const auto* marked = info.item->Attribute<bool>(equippedAttributeName);
        // With neither source there is nothing to judge by, and Clear drops the selection too.
        if (!marked && !info.collection) return Clear();
        isEquipped = marked ? *marked : info.collection->Purpose() == equipmentCollectionID;
        // Selects what was selected already, to repaint the background with the new equipped flag.
        Select(isSelected);
    }

    // Picks one of four colours from the two flags. The outline follows the selection alone.
    void Select(bool selected) override {
        isSelected = selected;
        if (isSelected) {
            backgroundImage->SetColor(isEquipped ? equippedSelectedColor : selectedColor);
        } else {
            backgroundImage->SetColor(isEquipped ? equippedColor : defaultColor);
        }
        selectedOutline->SetActive(isSelected);
    }

    void Clear() override {
        // Has to come before Select, which chooses the colour by this flag.
        isEquipped = false;
        Select(false);
    }

private:
    Ref<Image> backgroundImage;
    Ref<GameObject> selectedOutline;
    Color defaultColor, equippedColor, equippedSelectedColor, selectedColor;
    std::string equippedAttributeName = "IsEquipped";
    ItemCollectionPurpose equipmentCollectionID = ItemCollectionPurpose::Equipped;
    bool isEquipped = false, isSelected = false;
};

// The plain form of the selection look, with two colours and an outline and no regard to an item.
class MySelectImageView : public ViewModule, public ISelectableModule {
public:
    static void Describe(Schema<MySelectImageView>& schema) {
        schema.Link(VELDRA_MEMBER(MySelectImageView, image)).Required();
        schema.Field(VELDRA_MEMBER(MySelectImageView, outline)).Required();
        schema.Field(VELDRA_MEMBER(MySelectImageView, defaultColor));
        schema.Field(VELDRA_MEMBER(MySelectImageView, selectedColor));
    }

    void Select(bool selected) override {
        image->SetColor(selected ? selectedColor : defaultColor);
        outline->SetActive(selected);
    }
    void Clear() override { Select(false); }

private:
    Ref<Image> image;
    Ref<GameObject> outline;
    Color defaultColor, selectedColor;
};

}  // namespace

VELDRA_TYPE(WeightItemView);
VELDRA_TYPE(DurabilityItemView);
VELDRA_TYPE(RepairsCountItemView);
VELDRA_TYPE(ZeroItemView);
VELDRA_TYPE(ConsumableCooldownItemView);
VELDRA_TYPE(MyEquippedSelectItemView);
VELDRA_TYPE(MySelectImageView);

}  // namespace Veldra::Views
