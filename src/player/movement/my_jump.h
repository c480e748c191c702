#pragma once

#include "platform/character/movement_abilities.h"

namespace Veldra {

/// The player's jump: not from ground that is too steep, or missing under the feet.
class MyJump : public Jump {
public:
    bool CanStartAbility() const override;
};

}  // namespace Veldra
