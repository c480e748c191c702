#pragma once

#include "framework/models/models_holder.h"
#include "platform/character/character_items.h"
#include "player/damage/combat_models.h"
#include "player/damage/damage.h"

// What a use of each kind of held item does in the game. Swinging, drawing and casting are the character's.
namespace Veldra {

class AudioClip;
class Collider;
enum class ToolType;

/// The character's slots: the spear has one of its own.
inline constexpr int MainItemSlot = 0, SpearSlot = 1;

/// What the player holds in a slot, or none. Fists are no item.
CharacterItem* PlayerActiveItem(int slot);

/// The `T` on that item, or none.
template <class T>
T* PlayerActiveItemAs(int slot) {
    const CharacterItem* item = PlayerActiveItem(slot);
    return item ? item->GetComponent<T>() : nullptr;
}

/// Sits beside a `CharacterItem`, and so is enabled only while that is held.
class FPItemBase : public Component {
protected:
    void Awake() override;
    void OnEnable() override;
    virtual void OnItemUsed() = 0;

    /// 0 for an attribute that the item lacks.
    float Attribute(std::string_view name) const;
    /// A hit with the item's "Attack", with the player's bonuses and a fresh critical roll.
    DamageInfo MakeHit(Models::AttackType attackType) const;
    /// Wears the item, which may break and leave the hand.
    void ReportUse() const;

private:
    void OnAnimatorItemUse();

    const ItemDefinition* itemDefinition = nullptr;
};

class FPMeleeWeapon : public FPItemBase {
public:
    static void Describe(Schema<FPMeleeWeapon>& schema);

protected:
    void OnItemUsed() override;

    /// The crosshair's target if it is within the item's "Range", or none.
    Collider* TargetInRange() const;
    /// Hits whatever on the collider's object can be hurt, wears the item for it, and answers whether there was any.
    bool Strike(const Collider& target) const;
    void PlaySound(const AudioClip* clip) const;
    void PlayHitSound() const { PlaySound(hitSound); }

private:
    const AudioClip* hitSound = nullptr;
};

/// A melee weapon that also mines the resources, and digs the treasure, of its type.
class FPTool : public FPMeleeWeapon {
public:
    static void Describe(Schema<FPTool>& schema);

    ToolType GetToolType() const { return toolType; }
    /// The tool that a resource asks for, else a buried chest (one may lie under a resource); nothing for any other
    /// object.
    static std::optional<ToolType> NeededFor(const GameObject& object);
    /// Whether the object holds a resource or a buried chest that this tool works.
    bool CanWorkOn(const GameObject& object) const;

protected:
    void OnItemUsed() override;

private:
    ToolType toolType{};
};

}  // namespace Veldra
