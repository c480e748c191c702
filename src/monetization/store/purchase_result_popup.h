#pragma once

#include <optional>

#include "framework/purchases/purchase.h"
#include "framework/views/views_system.h"

namespace Veldra::Views {

struct PurchaseResultPopupDataViewController : IDataViewController {
    std::optional<PurchaseReward> purchaseReward;
};

/// Opens the popup that shows what the player has just been given.
void ShowPurchaseResult(const PurchaseReward* reward);

}  // namespace Veldra::Views
