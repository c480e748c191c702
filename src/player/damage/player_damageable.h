#pragma once

#include "framework/models/models_holder.h"
#include "player/damage/damage.h"

namespace Veldra {

class AudioClip;

/// Takes the hits aimed at the player.
class PlayerDamageable : public Component, public IDamageable {
public:
    static void Describe(Schema<PlayerDamageable>& schema);

    /// The one on the player object.
    static PlayerDamageable& OfPlayer();

    void DoDamage(const DamageInfo& info) override;

    /// Hits are ignored until whoever set this clears it.
    bool Immunity() const { return immunity; }
    void SetImmunity(bool value) { immunity = value; }
    /// Hits are ignored for that much game time.
    bool Invulnerability() const { return invulnerability; }
    void SetInvulnerability(float seconds);

    /// The damage taken, and the attacker or none.
    Event<float, Target*> OnTakeDamage;
    Event<Target*> OnDeathFrom;

protected:
    void OnDisable() override;

private:
    Routine EndInvulnerability(float seconds);

    const AudioClip* hitSound = nullptr;
    bool immunity = false;
    bool invulnerability = false;
};

}  // namespace Veldra
