/*
 * Shows the on-screen control buttons and keeps them in step with the player's stamina, running,
 * swimming, weapon, fishing and building. The views set images, colours and activity, while
 * ControllButtonsViewController listens to the models and pushes what it reads into them. Show
 * subscribes first and then shows each state once. The weapon takes a longer path: FindWeapon
 * picks the item, Watch moves the attribute listener to it, and ShowWeapon passes its icon and
 * durability on.
 */
#include "player/controls/controls_hud.h"

#include "framework/views/view_activator.h"
#include "items/inventory/player_inventory.h"
#include "platform/building/builder.h"
#include "platform/inventory/inventory.h"
#include "platform/render/gradient.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tweens.h"
#include "player/controls/virtual_button.h"
#include "player/movement/water_detector.h"
#include "player/vitals/vitals.h"
#include "world/fishing/fishing_mini_game_model.h"

namespace Veldra::Controllers {

// Adds nothing of its own: the template argument ties the activator to the view of that id.
class ControllButtonsController : public ViewActivator<Views::ViewConfigID::ControllButtons> {};
VELDRA_TYPE(ControllButtonsController);

}  // namespace Veldra::Controllers

namespace Veldra::Views {

VELDRA_TYPE(AttackButtonView);
VELDRA_TYPE(ControllButtonsView);
VELDRA_TYPE(ControllButtonsViewController);

void AttackButtonView::Describe(Schema<AttackButtonView>& schema) {
    schema.Field(VELDRA_MEMBER(AttackButtonView, durabilityFillImage)).Required();
    schema.Field(VELDRA_MEMBER(AttackButtonView, weaponIconImage)).Required();
    schema.Field(VELDRA_MEMBER(AttackButtonView, defaultIcon)).Required();
}

// A null icon, as with no weapon or an item that lacks one, falls back to the default picture.
void AttackButtonView::SetIcon(const Sprite* icon) { weaponIconImage->SetSprite(icon ? icon : defaultIcon); }

void AttackButtonView::SetDurability(float share, Color color) {
    durabilityFillImage->SetFillAmount(share);
    durabilityFillImage->SetColor(color);
}

void ControllButtonsView::Describe(Schema<ControllButtonsView>& schema) {
    schema.Link(VELDRA_MEMBER(ControllButtonsView, canvasGroup));
    schema.Field(VELDRA_MEMBER(ControllButtonsView, staminaFillImage)).Required();
    schema.Field(VELDRA_MEMBER(ControllButtonsView, runButtonImage)).Required();
    schema.Field(VELDRA_MEMBER(ControllButtonsView, inactiveRunButtonColor));
    schema.Field(VELDRA_MEMBER(ControllButtonsView, activeRunButtonColor));
    schema.Field(VELDRA_MEMBER(ControllButtonsView, jumpButton)).Required();
    schema.Field(VELDRA_MEMBER(ControllButtonsView, jumpVirtualButton)).Required();
    schema.Link(VELDRA_MEMBER(ControllButtonsView, attackButtonView));
    schema.Field(VELDRA_MEMBER(ControllButtonsView, durabilityGradient));
    schema.Field(VELDRA_MEMBER(ControllButtonsView, runButtonObject)).Required();
}

void ControllButtonsView::SetStamina(float share) { staminaFillImage->SetFillAmount(share); }

void ControllButtonsView::SetRunning(bool running) {
    const Color color = running ? activeRunButtonColor : inactiveRunButtonColor;
    staminaFillImage->SetColor(color);
    runButtonImage->SetColor(color);
}

void ControllButtonsView::SetCanJump(bool canJump) {
    // The button and the virtual button are separate components, so both are switched; otherwise
    // one would stay on while the player swims.
    jumpButton->SetInteractable(canJump);
    jumpVirtualButton->SetEnabled(canJump);
}

void ControllButtonsView::SetWeapon(const Sprite* icon, float durability) {
    attackButtonView->SetIcon(icon);
    // One share sets both how far the image is filled and its colour, sampled from the gradient.
    attackButtonView->SetDurability(durability, SampleEvenly(durabilityGradient, durability));
}

void ControllButtonsView::SetFaded(bool faded) {
    constexpr float FadeTime = 0.25f;
    // A fade still running on this group would go on writing the same alpha against the new one.
    Tweens::Kill(canvasGroup);
    Tweens::Fade(*canvasGroup, faded ? 0 : 1, FadeTime);
}

void ControllButtonsView::SetRunAndAttackShown(bool shown) {
    attackButtonView->Owner().SetActive(shown);
    runButtonObject->SetActive(shown);
}

void ControllButtonsViewController::Show() {
    equippedWeaponCollection = PlayerInventory().GetItemCollection("EquippedWeapon");
    // Siblings are listed in tree order, back to front, so the first is drawn below the others
    // unless a canvas overrides the sorting.
    View().Owner().SetAsFirstSibling();

    Models::PlayerStaminaModel& stamina = *GameModels().playerStaminaModel;
    Listen(stamina.OnChanged, this, &ControllButtonsViewController::ShowStamina);
    Listen(stamina.OnIsRunningChanged, this, &ControllButtonsViewController::ShowRunning);
    Listen(GameModels().playerWaterDetector->OnIsSwimChanged, this, &ControllButtonsViewController::ShowJump);
    Listen(equippedWeaponCollection->OnUpdate, this, &ControllButtonsViewController::FindWeapon);
    Listen(GameModels().fishingMiniGameModel->OnStateChanged, this,
           [this] { View().SetFaded(GameModels().fishingMiniGameModel->IsFishing()); });
    Listen(BuilderBehaviour::Instance->OnChangedBuildMode, this,
           [this](BuildMode mode) { View().SetRunAndAttackShown(mode != BuildMode::Placement); });
    // The listeners hear of changes from now on, so the present state has to be shown once by
    // hand.
    View().SetFaded(GameModels().fishingMiniGameModel->IsFishing());
    View().SetRunAndAttackShown(!BuilderBehaviour::IsPlacing());
    ShowStamina();
    ShowRunning();
    ShowJump();
    FindWeapon();
}

void ControllButtonsViewController::ShowStamina() {
    const Models::PlayerStaminaModel& stamina = *GameModels().playerStaminaModel;
    View().SetStamina(stamina.Stamina() / stamina.FullStamina());
}

void ControllButtonsViewController::ShowRunning() { View().SetRunning(GameModels().playerStaminaModel->IsRuning()); }

void ControllButtonsViewController::ShowJump() { View().SetCanJump(!GameModels().playerWaterDetector->IsSwim()); }

void ControllButtonsViewController::FindWeapon() {
    // Just the first stack counts. An empty collection gives null, which ShowWeapon turns into the
    // default icon at full durability.
    Watch(equippedWeaponCollection->IsEmpty() ? nullptr : equippedWeaponCollection->Stacks().front().item);
    ShowWeapon();
}

void ControllButtonsViewController::Watch(ItemPtr item) {
    // The old item must be let go before weapon is replaced, or its changes would go on calling
    // ShowWeapon. Given the same item again, removing and adding leaves one listener.
    if (weapon) weapon->OnAttributeChanged.Remove(this, &ControllButtonsViewController::ShowWeapon);
    weapon = std::move(item);
    if (weapon) weapon->OnAttributeChanged.Add(this, &ControllButtonsViewController::ShowWeapon);
}

void ControllButtonsViewController::ShowWeapon() {
    if (!weapon) return View().SetWeapon(nullptr, 1);
    const float full = weapon->AttributeOr("DurabilityMax", 0.0f);
    // 30 of 120 gives 0.25. Without a positive maximum the share is 1, which also avoids dividing
    // by zero; without a current value the item counts as full.
    const float durability = full > 0 ? weapon->AttributeOr("Durability", full) / full : 1;
    View().SetWeapon(weapon->AttributeOr<const Sprite*>("Icon", nullptr), durability);
}

}  // namespace Veldra::Views
