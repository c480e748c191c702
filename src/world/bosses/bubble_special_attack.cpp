/*
 * Grows a trigger collider from a small scale to a large one and damages what enters it on the
 * way. EnableBubble prepares and shows the bubble, and Explode then arms and scales it. Each
 * contact goes through Touch, and the end of the growth raises OnAttackComplete, upon which the
 * owner of the attack is expected to call DisableBubble.
 */
#include "world/bosses/bubble_special_attack.h"

#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/tween/tween.h"
#include "player/damage/damage.h"
#include "player/damage/target.h"
#include "world/creatures/enemy_sound.h"

namespace Veldra {

VELDRA_TYPE(BubbleSpecialAttack);

void BubbleSpecialAttack::Describe(Schema<BubbleSpecialAttack>& schema) {
    schema.Field(VELDRA_MEMBER(BubbleSpecialAttack, ownTarget)).Required();
    schema.Field(VELDRA_MEMBER(BubbleSpecialAttack, explosionParticles));
    schema.Link(VELDRA_MEMBER(BubbleSpecialAttack, bubbleCollider)).Required();
    schema.Field(VELDRA_MEMBER(BubbleSpecialAttack, enemySound)).Required();
    schema.Field(VELDRA_MEMBER(BubbleSpecialAttack, bubbleStartScale)).Required();
    schema.Field(VELDRA_MEMBER(BubbleSpecialAttack, bubbleEndScale)).Required();
    schema.Field(VELDRA_MEMBER(BubbleSpecialAttack, explosionTime));
    schema.Field(VELDRA_MEMBER(BubbleSpecialAttack, explosionAnimationDelay));
    schema.Field(VELDRA_MEMBER(BubbleSpecialAttack, attack));
    schema.Field(VELDRA_MEMBER(BubbleSpecialAttack, lineOfSightOffset));
    schema.Field(VELDRA_MEMBER(BubbleSpecialAttack, lineOfSightLayerMask));
}

void BubbleSpecialAttack::EnableBubble() {
    // Comes before activation, so the bubble does not appear at its last size or with its collider
    // still on.
    ResetBubble();
    Owner().SetActive(true);
}

void BubbleSpecialAttack::DisableBubble() {
    Owner().SetActive(false);
    Tweens::Kill(&Owner());
}

void BubbleSpecialAttack::ResetBubble() {
    Tweens::Kill(&Owner());
    Owner().SetLocalScale(bubbleStartScale);
    bubbleCollider->SetEnabled(false);
}

void BubbleSpecialAttack::OnEnable() { Listen(bubbleCollider->OnTriggerEnter, this, &BubbleSpecialAttack::Touch); }

Routine BubbleSpecialAttack::Explode() {
    enemySound->PlaySound(EnemySoundID::BubbleExplosion);
    co_await Seconds(explosionAnimationDelay);
    for (const Ref<ParticleSystem>& particles : explosionParticles) particles->Play();
    // Armed only after the delay, so the sound gives a warning before anything can be hurt. With
    // the default times the attack completes about 0.15 + 1 = 1.15 s after it starts.
    bubbleCollider->SetEnabled(true);
    Tweens::Kill(&Owner());
    const Tween growth = Tweens::Scale(Owner(), bubbleEndScale, explosionTime).SetEase(Ease::Linear);
    growth.OnComplete(this, [this] { OnAttackComplete.Raise(); });
}

void BubbleSpecialAttack::Touch(Collider& other) {
    auto* damageable = other.GetComponent<IDamageable>();
    if (!damageable) return;
    const Vec3 origin = Owner().TransformPoint(lineOfSightOffset);
    // Cover is judged once, at the moment of entry: a target shielded then is not tested again
    // unless it enters anew. Any hit on the mask counts as cover, so the mask should leave out the
    // layers of the targets themselves.
    if (Physics::Linecast(origin, other.Position(), lineOfSightLayerMask, Triggers::Ignore)) return;
    damageable->DoDamage({.damage = attack, .fromTarget = ownTarget});
}

}  // namespace Veldra
