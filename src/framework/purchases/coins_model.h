#pragma once

#include "platform/storage/saver.h"

namespace Veldra::Models {

struct CoinsData {
    static void Describe(Schema<CoinsData>& schema) { schema.Field(VELDRA_MEMBER(CoinsData, coins)); }

    int coins = 0;
};

/// The player's coins: never below 0, and never past the largest int.
class CoinsModel : public Saved<CoinsData> {
public:
    int Coins() const { return data.coins; }
    void SetCoins(int64_t value);
    /// Use this for rewards: a sum worked out by the caller could overflow.
    void AddCoins(int amount) { SetCoins(int64_t{data.coins} + amount); }

    Event<> OnChanged;

protected:
    void OnApplied() override;
};

}  // namespace Veldra::Models
