/*
 * Keeps the auto attack flag in step with what the player aims at and holds. Changes of aim,
 * equipment or the player's setting all lead to Decide, which works the answer out afresh from the
 * models and stores it in autoAttackModel. It does not attack by itself.
 */
#include "framework/controllers/controller_base.h"
#include "platform/inventory/character_inventory_bridge.h"
#include "platform/inventory/item_definition.h"
#include "platform/physics/collider.h"
#include "player/controls/controls_models.h"
#include "player/interaction/raycast_model.h"
#include "player/weapons/held_items.h"
#include "world/fishing/fp_spear.h"

namespace Veldra::Controllers {

using Models::RaycastModel;

/// Holds the attack button for the player while the crosshair rests on something the held item can work on.
class AutoAttackController : public ControllerBase {
    static RaycastModel& Aim() { return *GameModels().raycastModel; }

    void OnEnable() override {
        const Ref bridge = GameModels().playerGO->GetComponent<CharacterInventoryBridge>();
        Listen(Aim().OnHitChanged, this, &AutoAttackController::Decide);
        Listen(Aim().OnIsInDistanceChanged, this, &AutoAttackController::Decide);
        // Matters for magic weapons alone, which need the crosshair directly on the target.
        Listen(Aim().OnIsDirectRaycastHitChanged, this, &AutoAttackController::Decide);
        Listen(bridge->OnEquipItem, this, &AutoAttackController::Decide);
        Listen(GameModels().autoAttackModel->OnUseAutoAttackChanged, this, &AutoAttackController::Decide);
    }

    // Takes nothing from the event that called it, so one method can serve every subscription and
    // the order of events does not matter.
    void Decide() {
        Models::AutoAttackModel& model = *GameModels().autoAttackModel;
        const bool hasTarget = Aim().HasHitObject() && Aim().IsInDistance();
        // The order of the tests matters: hasTarget must hold before HitCollider() is
        // dereferenced.
        model.SetAutoAttackActive(model.UseAutoAttack() && hasTarget && CanWorkOn(Aim().HitCollider()->Owner()));
    }

    // Three separate ways to qualify: a fight by tag, a tool that suits the object whatever its
    // tag, or a fish with a spear in the spear slot. A bow aimed at an enemy fails all three.
    static bool CanWorkOn(const GameObject& target) {
        const bool canBeFought = target.Tag() == RaycastModel::EnemyTag || target.Tag() == RaycastModel::DestroyableTag;
        if (canBeFought && HeldItemFightsByItself()) return true;
        const auto* tool = PlayerActiveItemAs<FPTool>(MainItemSlot);
        if (tool && tool->CanWorkOn(target)) return true;
        return target.Tag() == RaycastModel::FishTag && PlayerActiveItemAs<FPSpear>(SpearSlot);
    }

    /// A bow is the player's to aim, and a rune is not wasted on something that is merely near the crosshair.
    static bool HeldItemFightsByItself() {
        const CharacterItem* item = PlayerActiveItem(MainItemSlot);
        // Empty hands count as a weapon, so fists attack on their own.
        if (!item || !item->Definition()) return true;
        const std::string& category = item->Definition()->Category().Name();
        // Ranged weapons never pass, magic ones pass only on a direct hit, and any other category
        // passes.
        return category != "RangedWeapon" && (category != "MagicWeapon" || Aim().IsDirectRaycastHit());
    }
};

VELDRA_TYPE(AutoAttackController);

}  // namespace Veldra::Controllers
