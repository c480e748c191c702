#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Veldra {
class StoreProduct;
}

namespace Veldra::Models {

/// The request to show some products in the offer popup.
class OfferPopupViewModel : public Component {
public:
    const std::vector<const StoreProduct*>& Products() const { return products; }

    void ShowOfferPopup(std::vector<const StoreProduct*> offered) {
        products = std::move(offered);
        OnShow.Raise();
    }
    void ideOfferPopup() { OnHide.Raise(); }

    Event<> OnShow;
    Event<> OnHide;

private:
    std::vector<const StoreProduct*> products;
};

}  // namespace Veldra::Models
