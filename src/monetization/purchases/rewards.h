#pragma once

#include "framework/purchases/purchase.h"

namespace Veldra {

/// Puts the items into the player's main collection and the coins into the balance.
void GiveToPlayer(const PurchaseReward& reward);

}  // namespace Veldra
