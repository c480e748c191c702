/*
 * Answers damage to the player with a flash and, if the hit has a source, with a mark turned
 * towards it. The controller only passes the event on to the view. There the flash is a single
 * routine that is restarted, while the marks are used in turn, each with a fade tween and a
 * tracking routine of its own.
 */
#include "player/hud/hit_feedback.h"

#include "framework/views/view_activator.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_tweens.h"
#include "player/damage/player_damageable.h"
#include "player/damage/target.h"

namespace Veldra::Views {
namespace {

// The fade stops at this alpha and drops the faint rest to 0 in one step.
constexpr float FaintestFlash = 0.01f;

}  // namespace

VELDRA_TYPE(PlayerDamagedView);
VELDRA_TYPE(PlayerDamagedViewController);

void PlayerDamagedView::Describe(Schema<PlayerDamagedView>& schema) {
    schema.Field(VELDRA_MEMBER(PlayerDamagedView, image)).Required();
    schema.Field(VELDRA_MEMBER(PlayerDamagedView, startAnimationAlpha));
    schema.Field(VELDRA_MEMBER(PlayerDamagedView, animationDuration));
    schema.Field(VELDRA_MEMBER(PlayerDamagedView, damageDirectionImages));
    schema.Field(VELDRA_MEMBER(PlayerDamagedView, fadeEase));
    schema.Field(VELDRA_MEMBER(PlayerDamagedView, startImageAlpha));
    schema.Field(VELDRA_MEMBER(PlayerDamagedView, animationTime));
}

void PlayerDamagedView::OnEnable() {
    image->SetAlpha(0);
    for (Image* mark : damageDirectionImages) mark->SetAlpha(0);
}

void PlayerDamagedView::Flash() {
    // Two routines at once would both lower the same alpha and end the flash too early.
    flash.Stop();
    flash = StartRoutine(FadeFlash());
}

// Lowers the alpha evenly, by 1 per second with the defaults, so a frame of 0.02 s takes off 0.02.
// The clamp keeps a long frame from taking it below 0.
Routine PlayerDamagedView::FadeFlash() {
    image->SetAlpha(startAnimationAlpha);
    co_await NextFrame();
    while (image->Alpha() > FaintestFlash) {
        image->SetAlpha(
            std::max(0.0f, image->Alpha() - Time::UnscaledDelta() * startAnimationAlpha / animationDuration));
        co_await NextFrame();
    }
    image->SetAlpha(0);
}

void PlayerDamagedView::PointAt(GameObject& player, GameObject& attacker) {
    // The remainder below can't be taken with no marks.
    if (damageDirectionImages.empty()) return;
    Image& mark = *damageDirectionImages[marksUsed++ % damageDirectionImages.size()];
    Tweens::Kill(&mark);
    // A mark taken again may still be following its former attacker, and two routines would turn
    // it back and forth.
    mark.StopAllRoutines();
    mark.SetAlpha(startImageAlpha);
    Tweens::Fade(mark, 0, animationTime).SetEase(fadeEase).SetUnscaled();
    mark.StartRoutine(Track(&mark, &player, &attacker));
}

// Only turns the mark; the tween fades it. Heights are flattened out, so an attacker on a roof
// gets the same angle as one below it. If the attacker goes away early, the mark keeps its last
// angle while it fades.
Routine PlayerDamagedView::Track(Ref<Image> mark, Ref<GameObject> player, Ref<GameObject> attacker) const {
    const double end = Time::Unscaled() + animationTime;
    while (Time::Unscaled() < end && attacker) {
        const Vec3 towards = Flat(attacker->Position() - player->Position());
        mark->Owner().SetLocalRotation(FromEuler({0, 0, -SignedAngle(Flat(player->Forward()), towards, Axis::Up)}));
        co_await NextFrame();
    }
}

void PlayerDamagedViewController::Show() {
    Listen(PlayerDamageable::OfPlayer().OnTakeDamage, this, [this](float, Target* source) {
        View().Flash();
        if (source) View().PointAt(*GameModels().playerGO, source->TargetTransform());
    });
}

}  // namespace Veldra::Views

namespace Veldra::Controllers {

class ActivatePlayerDamagedViewController : public ViewActivator<Views::ViewConfigID::PlayerDamaged> {};

VELDRA_TYPE(ActivatePlayerDamagedViewController);

}  // namespace Veldra::Controllers
