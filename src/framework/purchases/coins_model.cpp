/*
 * Keeps the balance between 0 and the largest int, both when it is set and when stored data is
 * applied.
 */
#include "framework/purchases/coins_model.h"

#include "framework/models/models_holder.h"

namespace Veldra::Models {

VELDRA_MODEL(CoinsModel, coinsModel);

void CoinsModel::SetCoins(int64_t value) {
    // From 2147483647 coins, adding 1 arrives as 2147483648 in 64 bits and is held at 2147483647.
    const auto coins = static_cast<int>(std::clamp<int64_t>(value, 0, std::numeric_limits<int>::max()));
    SetAndRaiseIfChanged(data.coins, coins, OnChanged);
}

void CoinsModel::OnApplied() {
    data.coins = std::max(data.coins, 0);
    OnChanged.Raise();
}

}  // namespace Veldra::Models
