/*
 * Pays out a purchase reward, items first and then coins; a reward without coins adds 0 to the
 * balance.
 */
#include "monetization/purchases/rewards.h"

#include "framework/models/models_holder.h"
#include "framework/purchases/coins_model.h"
#include "items/inventory/player_inventory.h"

namespace Veldra {

void GiveToPlayer(const PurchaseReward& reward) {
    PlayerInventory().MainItemCollection().AddItems(reward.items);
    GameModels().coinsModel->AddCoins(reward.coins);
}

}  // namespace Veldra
