#pragma once

#include <span>

#include "framework/widgets/button_views.h"
#include "monetization/store/reward_cells.h"
#include "monetization/store/store_model.h"

namespace Veldra::Views {

/// The card of one product, in the store window or an offer. It keeps its limit and its buttons up to date by itself.
class StoreProductView : public Component {
public:
    static void Describe(Schema<StoreProductView>& schema);

    const StoreProduct* Product() const { return product; }
    void SetProduct(const StoreProduct& value);
    void BuyButtonClick();

    Event<const StoreProduct&> OnBuyButtonClick;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Refresh();
    void ShowLimit();
    void ShowTimer();
    void ShowBuyButton();
    void ShowReward();
    void ShowSpecialBadge();
    void UpdateInteractable();
    std::vector<StoreProductCellData> CellData() const;

    Ref<Label> nameText, descriptionText, limitationsText, containsText;
    Ref<Label> realPriceText, coinsPriceText;
    Ref<ButtonView> buyCoinsButton, buyVideoButton, buyRealButton;
    Ref<GameObject> cellsContainer;
    std::vector<Ref<StoreProductCellView>> cells;
    Ref<Image> iconImage;
    const Sprite* coinIcon = nullptr;
    Ref<GameObject> specialContainer;
    Ref<Label> specialText;
    Ref<Image> backgroundImage;

    const StoreProduct* product = nullptr;
};

/// Shows one card for each product, with `buy` as its only listener, and hides the rest.
void FillCards(std::vector<Ref<StoreProductView>>& cards, std::span<const StoreProduct* const> products,
               const Listener<const StoreProduct&>& buy);

}  // namespace Veldra::Views
