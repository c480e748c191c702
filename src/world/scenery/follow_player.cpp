#include "framework/models/models_holder.h"

namespace Veldra {

/// Keeps its object at the player's feet, without turning it.
class FollowPlayer : public Component {
    void LateUpdate() override { Owner().SetPosition(GameModels().playerGO->Position()); }
};

VELDRA_TYPE(FollowPlayer);

}  // namespace Veldra
