/*
 * Keeps the outline, the cursor and the hint in agreement with what the crosshair is on. A new hit
 * only records the target and asks for a refresh; `Update` then tests the reach each frame and
 * redraws when the answer has changed or a refresh was asked for. The answer is stored in the
 * raycast model, where both `UpdateOutline` and `UpdateCursor` read it, so it has to be written
 * before they run. The weapon's range is cached and read again when the equipped weapon collection
 * updates.
 */
#include "framework/controllers/controller_base.h"
#include "framework/views/cursor.h"
#include "items/building/building_model.h"
#include "items/inventory/player_inventory.h"
#include "items/machines/craft_machine_cursor.h"
#include "platform/inventory/inventory.h"
#include "platform/physics/collider.h"
#include "player/interaction/interaction_hint.h"
#include "player/interaction/outlines.h"
#include "player/interaction/raycast_model.h"

namespace Veldra::Controllers {
namespace {

using Views::ViewConfigID;

using MakeRecord = std::shared_ptr<Views::IDataViewController> (*)(InteractionObject&);

// Each record type gets a plain function with the same signature, which is what lets the table
// below hold it as a pointer.
template <class D>
std::shared_ptr<Views::IDataViewController> Record(InteractionObject& object) {
    return std::make_shared<D>(object);
}

struct CursorKind {
    InteractionObjectID id;
    ViewConfigID cursor;
    /// None for a cursor that takes no record.
    MakeRecord record;
    bool showsHint;
};

// Ties each kind of object to its cursor, its record and whether a hint goes with it. The record
// type has to be the one that the cursor's controller expects, as the table sees only the common
// base. The search takes the first match, so an id should have one row.
constexpr CursorKind CursorKinds[] = {
    {InteractionObjectID::Pickup, ViewConfigID::PickupCursor, Record<Views::PickupCursorDataViewController>, true},
    {InteractionObjectID::Loot, ViewConfigID::LootCursor, Record<Views::LootCursorDataViewController>, true},
    {InteractionObjectID::CraftMachine, ViewConfigID::CraftMachineCursor,
     Record<Views::CraftMachineCursorDataViewController>, true},
    {InteractionObjectID::Sleep, ViewConfigID::SleepCursor, Record<Views::SleepCursorDataViewController>, true},
    {InteractionObjectID::ActivateByItems, ViewConfigID::ActivateByItemsCursor,
     Record<Views::ActivateByItemsCursorDataViewController>, false},
    {InteractionObjectID::MainQuest, ViewConfigID::MainQuestInteractableCursor,
     Record<Views::MainQuestInteractableCursorDataViewController>, false},
    {InteractionObjectID::DungeonEntrance, ViewConfigID::DungeonEntranceCursor,
     Record<Views::DungeonEntranceCursorDataViewController>, false},
    {InteractionObjectID::PuzzleSwitch, ViewConfigID::PuzzleSwitchCursor, Record<Views::SwitchCursorDataViewController>,
     false},
    {InteractionObjectID::StartDialog, ViewConfigID::StartDialogCursor,
     Record<Views::StartDialogCursorViewControllerData>, true},
    {InteractionObjectID::Trap, ViewConfigID::TrapCursor, Record<Views::TrapCursorViewControllerData>, true},
    {InteractionObjectID::Pet, ViewConfigID::PetCursor, nullptr, false},
};

// Null for an id without a row; such an object gets the default cursor and no hint.
const CursorKind* KindOf(const InteractionObject& object) {
    const auto* found = std::ranges::find(CursorKinds, object.GetInteractionObjectID(), &CursorKind::id);
    return found == std::end(CursorKinds) ? nullptr : found;
}

Models::RaycastModel& Aim() { return *GameModels().raycastModel; }

}  // namespace

/// Decides whether the crosshair's target is within reach, outlines it, and shows the cursor that uses it.
class InteractionCursorsController : public ControllerBase {
    void OnEnable() override {
        Listen(Aim().OnHitChanged, this, &InteractionCursorsController::HitChanged);
        const Ref weapons = PlayerInventory().GetItemCollection(PlayerCollections::EquippedWeapon);
        Listen(weapons->OnUpdate, this, &InteractionCursorsController::UpdateWeaponRange);
        // The building mode takes the cursor away at once; the outline follows at the next frame.
        Listen(GameModels().buildingModel->OnBuildingModeViewActiveChanged, this,
               &InteractionCursorsController::UpdateCursor);
        Listen(GameModels().buildingModel->OnBuildingModeViewActiveChanged, this, [this] { needsRefresh = true; });
        // The listeners hear only later changes, so the present state is taken over by hand.
        // `HitChanged` comes before `UpdateCursor`, which needs the object it picks.
        UpdateWeaponRange();
        HitChanged();
        UpdateCursor();
    }

    // The fists are in the inventory by now.
    void Start() override { UpdateWeaponRange(); }
    void OnDisable() override { cursorView.Hide(); }

    void Update() override {
        // Read before the new answer overwrites it, or a change could not be noticed.
        const bool wasInDistance = Aim().IsInDistance();
        Aim().SetIsInDistance(IsTargetInReach());
        // The exchange stands first so that the flag is lowered on every frame. Behind the
        // comparison it would be skipped whenever the reach changed, and would cause a second
        // refresh one frame later.
        if (!std::exchange(needsRefresh, false) && Aim().IsInDistance() == wasInDistance) return;
        UpdateOutline();
        UpdateCursor();
    }

    void UpdateWeaponRange() {
        const Item* weapon = PlayerWeapon();
        // The default range serves both for an empty hand and for a weapon without the attribute.
        weaponRange = weapon ? weapon->AttributeOr("Range", Aim().DefaultWeaponRange()) : Aim().DefaultWeaponRange();
    }

    void HitChanged() {
        // Has to happen before the target is replaced, since nothing here refers to the old one
        // afterwards. The new outline is left to `Update`, which knows the reach.
        if (outlineTarget) GameModels().outlineModel->RemoveOutline(*outlineTarget);
        // With nothing in the crosshair the last target is kept: the reach test fails without a hit all the same.
        if (Aim().HasHitObject()) {
            const Collider* target = Aim().HitCollider();
            outlineTarget = target ? target->GetComponent<IOutlineTarget>() : nullptr;
            // The cast of a null target gives null, so the two references change together and no
            // object is left over from an earlier target.
            interactionObject = dynamic_cast<InteractionObject*>(outlineTarget.Get());
        }
        needsRefresh = true;
    }

    // Objects to interact with have a reach of their own, and other targets are measured by the
    // weapon. With an interaction distance of 3 and a weapon range of 2, a hit at 2.5 is in reach
    // for a chest but not for a target that can only be struck. A hit at exactly the reach counts.
    bool IsTargetInReach() const {
        if (!Aim().HasHitObject() || !outlineTarget) return false;
        const float reach =
            interactionObject ? GameModels().interactionCursorsModel->InteractionDistance() : weaponRange;
        return Aim().HitDistance() <= reach;
    }

    void UpdateOutline() {
        if (!outlineTarget) return;
        // A building piece with nothing to interact with is outlined only in building mode. The
        // hit is tested first because the target is kept after the crosshair has left it, when
        // there may be no collider to ask for a tag.
        const bool isPlainBuilding = Aim().HasHitObject() && !interactionObject &&
                                     Aim().HitCollider()->Owner().Tag() == Models::RaycastModel::BuildingTag;
        if (Aim().IsInDistance() && (!isPlainBuilding || IsBuilding())) {
            GameModels().outlineModel->AddOutline(*outlineTarget);
        } else {
            GameModels().outlineModel->RemoveOutline(*outlineTarget);
        }
    }

    void UpdateCursor() {
        // The object alone is not enough, as it may be left from the last hit; the reach test is
        // what takes its cursor away.
        const bool canUse = interactionObject && Aim().IsInDistance() && !IsBuilding();
        const CursorKind* kind = canUse ? KindOf(*interactionObject) : nullptr;
        if (kind) {
            cursorView.Show(kind->cursor, nullptr, kind->record ? kind->record(*interactionObject) : nullptr);
        } else {
            cursorView.Show(ViewConfigID::DefaultCursor);
        }
        if (kind && kind->showsHint) {
            GameModels().interactionHintViewModel->Show(*interactionObject);
        } else {
            GameModels().interactionHintViewModel->Hide();
        }
    }

    static bool IsBuilding() { return GameModels().buildingModel->BuildingModeViewActive(); }

    Views::ShownView cursorView;
    Ref<IOutlineTarget> outlineTarget;
    /// The same component as `outlineTarget`, when that is one.
    Ref<InteractionObject> interactionObject;
    float weaponRange = 0;
    // Makes the next `Update` redraw even if the reach stays the same, as when the crosshair moves
    // straight from one object in reach to another.
    bool needsRefresh = false;
};

VELDRA_TYPE(InteractionCursorsController);

}  // namespace Veldra::Controllers
