#include "platform/core/number_format.h"
#include "platform/inventory/inventory.h"
#include "platform/inventory/views/item_view.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

// The modules that every game needs. Only content names them.
namespace Veldra {
namespace {

/// The item's icon, and in its place a hint of what belongs in an empty slot.
class IconItemView : public ItemViewModule {
public:
    static void Describe(Schema<IconItemView>& schema) {
        schema.Link(VELDRA_MEMBER(IconItemView, icon)).Required();
        schema.Field(VELDRA_MEMBER(IconItemView, whenEmpty));
    }

    void SetValue(const ItemInfo& info) override { Show(info ? info.item->Icon() : nullptr); }
    void Clear() override { Show(nullptr); }

private:
    void Show(const Sprite* sprite) {
        icon->SetSprite(sprite);
        if (whenEmpty) whenEmpty->SetActive(!sprite);
    }

    Ref<Image> icon;
    Ref<GameObject> whenEmpty;
};

/// The size of a stack of more than one.
class AmountItemView : public ItemViewModule {
public:
    static void Describe(Schema<AmountItemView>& schema) {
        schema.Link(VELDRA_MEMBER(AmountItemView, amountText)).Required();
    }

    void SetValue(const ItemInfo& info) override {
        amountText->SetText(info.amount > 1 ? FormatNumber(info.amount) : "");
    }
    void Clear() override { amountText->SetText(""); }

private:
    Ref<Label> amountText;
};

/// "2/5": how many of an ingredient the main collection holds, of how many are needed.
class OwnedAmountItemView : public ItemViewModule, public IInventoryDependent {
public:
    static void Describe(Schema<OwnedAmountItemView>& schema) {
        schema.Link(VELDRA_MEMBER(OwnedAmountItemView, amountText)).Required();
        schema.Field(VELDRA_MEMBER(OwnedAmountItemView, enoughColor));
        schema.Field(VELDRA_MEMBER(OwnedAmountItemView, notEnoughColor));
    }

    void SetInventory(Inventory* value) override { inventory = value; }

    void SetValue(const ItemInfo& info) override {
        if (!info) return Clear();
        const int owned = inventory ? inventory->MainItemCollection().GetItemAmount(info.item->Definition()) : 0;
        amountText->SetText(fmt::format("{}/{}", owned, info.amount));
        amountText->SetColor(owned >= info.amount ? enoughColor : notEnoughColor);
    }

    void Clear() override { amountText->SetText(""); }

private:
    Ref<Label> amountText;
    Color enoughColor, notEnoughColor;
    Ref<Inventory> inventory;
};

}  // namespace

VELDRA_TYPE(IconItemView);
VELDRA_TYPE(AmountItemView);
VELDRA_TYPE(OwnedAmountItemView);

}  // namespace Veldra
