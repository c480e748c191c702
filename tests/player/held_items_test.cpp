/*
 * Equips held items on the proving player and counts their uses through the animator event, as
 * attack is pressed, held or released. Switching and shooting are checked by running short spans
 * of time and looking at the item slots or the arrow in between.
 */
#include "platform/character/character_events.h"
#include "platform/character/character_items.h"
#include "platform/character/projectile.h"
#include "platform/input/input.h"
#include "platform/inventory/item_definition.h"
#include "player/player_fixture.h"

namespace Veldra {
namespace {

class HeldItemsTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        Character().Owner().NamedEvent(CharacterEvents::OnAnimatorItemUse).Add(&Character(), [this] { ++uses; });
    }

    static CharacterItems& Items() { return *Character().GetComponent<CharacterItems>(); }
    static void Equip(const std::string& name) {
        // The held template is found by prefix, so Club becomes Held Club, while the definition
        // keeps the plain name.
        Items().Equip(Template<CharacterItem>::Named("Held " + name), ItemDefinition::Find(name));
    }
    // The key stays down until this is called with false, across any number of frames.
    static void HoldAttack(bool held) { Engine::Get<Input>().FeedKey(Key::F, held); }

    int uses = 0;
};

TEST_F(HeldItemsTest, EveryItemIsUsedOncePerPress) {
    int itemCount = 0;
    for (const ItemDefinition* definition : GameContent().All<ItemDefinition>()) {
        // Definitions without a held template cannot be equipped in the hand and are passed over.
        // The count at the end keeps the test from passing when all of them are.
        if (!Template<CharacterItem>::Named("Held " + definition->Name())) continue;
        Equip(definition->Name());
        RunFor(1);
        ui.PressKey(Key::F);
        RunFor(1.5);
        EXPECT_EQ(std::exchange(uses, 0), 1) << definition->Name();
        ++itemCount;
    }
    EXPECT_GT(itemCount, 0);
}

TEST_F(HeldItemsTest, SwitchingBreaksOffASwingAndEndsOnTheLastRequest) {
    Equip("Axe Stone");
    RunFor(1);
    const CharacterItem* axe = Items().ActiveItem(0);
    HoldAttack(true);
    // Long enough for the swing to begin but not to reach its use, which the zero count below
    // confirms.
    RunFor(0.25);
    Equip("Club");
    Equip("Spear");
    RunFor(0.6);
    EXPECT_EQ(uses, 0);
    EXPECT_FALSE(axe->IsActiveAndEnabled());
    EXPECT_EQ(Items().ActiveItem(0), nullptr);
    EXPECT_EQ(Items().ActiveItem(1)->Definition()->Name(), "Spear");
    // Attack has been held all along, so the spear starts its own swing once it is out, without a
    // new press.
    RunFor(0.6);
    EXPECT_EQ(uses, 1);
}

TEST_F(HeldItemsTest, ABowShootsOnReleaseAndItsArrowGoesWithWhatItStruck) {
    GameObject& target = Spawn("Test Thing", Origin + Vec3(0, 1.5f, 10));
    Equip("Bow Wood");
    HoldAttack(true);
    RunFor(3);
    EXPECT_EQ(uses, 0);
    HoldAttack(false);
    RunFor(1);
    EXPECT_EQ(uses, 1);

    const Projectile& arrow = Find<Projectile>();
    // The arrow must keep its 0.2 from the centre after the target moves by a whole unit, which it
    // can only do by moving along.
    target.SetPosition(target.Position() + Axis::Right);
    Step();
    EXPECT_NEAR(Distance(arrow.Position(), target.Position()), 0.2f, 0.01f);
    target.SetActive(false);
    Step();
    EXPECT_FALSE(arrow.IsActiveAndEnabled());
}

}  // namespace
}  // namespace Veldra
