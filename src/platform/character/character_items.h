#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace Veldra {

class Animator;
class AudioClip;
class CharacterLocomotion;
class ItemDefinition;

/// Something a character holds. Its object is active, and so its other components enabled, only while it is held.
class CharacterItem : public Component {
public:
    enum class Hand { Right, Left };

    static void Describe(Schema<CharacterItem>& schema);

    /// What it is in the inventory, if anything. Known before the object's creation step.
    const ItemDefinition* Definition() const { return definition; }
    int Slot() const { return slot; }
    /// Whether a use is drawn while its button is held, and let fly on release.
    bool IsDrawn() const { return !drawState.empty(); }

private:
    friend class CharacterItems;

    void Check(ContentCheck& check) const override;

    const ItemDefinition* definition = nullptr;
    int slot = 0;
    Hand hand = Hand::Right;
    /// States of the arms' animator: the resting poses by substate, the uses in turn, and the draw.
    std::vector<std::string> idleStates, useStates;
    std::string drawState;
    const AudioClip* useSound = nullptr;
};

/// What a character has in its hands: one item at a time, or else its bare fists.
class CharacterItems : public Component {
public:
    static void Describe(Schema<CharacterItems>& schema);

    /// Lowers what is held and raises this instead. A later request replaces one that is still under way.
    void Equip(Template<CharacterItem> item, const ItemDefinition* definition);
    /// Goes back to the fists, which the inventory may know by a definition of their own.
    void Unequip(const ItemDefinition* fistsDefinition = nullptr) { Equip({}, fistsDefinition); }

    /// The item held in a slot, or none. Fists are no item.
    CharacterItem* ActiveItem(int slot) const;
    /// What is held, fists included.
    CharacterItem* Held() const { return held; }

    /// Raised when the hands have changed what they hold, with the item (none for fists) and its slot.
    Event<CharacterItem*, int> OnItemEquipped;

private:
    friend class EquipUnequip;
    friend class Use;

    struct Request {
        Template<CharacterItem> item;
        const ItemDefinition* definition = nullptr;

        bool operator==(const Request&) const = default;
    };

    void Start() override;
    bool NeedsSwap() const { return wanted != holding; }
    void Swap();
    CharacterItem& InstanceFor(const Request& request);
    void PlayIdle();
    void PlayDraw();
    void PlayUse();
    void OnAnimatorItemUse();
    void OnAnimatorItemUseComplete();

    Template<CharacterItem> fists;
    Ref<Animator> arms;
    Ref<GameObject> rightHand, leftHand;

    /// A request without an item stands for the fists.
    Request wanted, holding;
    Ref<CharacterItem> held;
    /// Items are kept once made, because their components finish things when they are held again.
    std::vector<std::pair<Request, Ref<CharacterItem>>> instances;
    const std::string* playingIdle = nullptr;
    size_t useCount = 0;
};

}  // namespace Veldra
