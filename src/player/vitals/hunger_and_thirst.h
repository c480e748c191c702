#pragma once

#include "framework/models/models_holder.h"

namespace Veldra::Models {

/// How fast an empty stomach or an empty water skin kills.
class HungerThirstDamageModel : public Component {
public:
    static void Describe(Schema<HungerThirstDamageModel>& schema);

    /// The share of the maximum health lost each time.
    float RelativeHealthDamage() const { return relativeHealthDamage; }
    float DamageTimeStep() const { return damageTimeStep; }

private:
    float relativeHealthDamage = 0.05f;
    float damageTimeStep = 2;
};

}  // namespace Veldra::Models
