/*
 * Feeds the pet from the bag and checks when the food is used up and what the pet gains.
 */
#include "player/damage/in_combat_model.h"
#include "support/items_fixture.h"
#include "world/pet/pet_models.h"

namespace Veldra {
namespace {

using FeedingTest = ItemsFixture;

TEST_F(FeedingTest, OnlyAPetThatIsThereAndNotDownInAFightIsFed) {
    const Models::ModelsHolder& models = GameModels();
    Give("Pet Food", 2);
    ChooseInBag("Pet Food", "Feed");
    EXPECT_EQ(InBag("Pet Food"), 2);

    // The pet is now there but has no health during a fight, so the food is kept; 2.1 s later the
    // same choice works.
    models.petStateModel->SetIsSummoned(true);
    models.petHealthModel->SetHealth(0);
    models.inCombatModel->SetPlayerIsInCombat(true);
    ChooseInBag("Pet Food", "Feed");
    EXPECT_EQ(InBag("Pet Food"), 2);

    RunFor(2.1);
    ChooseInBag("Pet Food", "Feed");
    EXPECT_EQ(InBag("Pet Food"), 1);
    EXPECT_NEAR(models.petHealthModel->Health(), 40, 2);
    EXPECT_EQ(models.petLevelingModel->ExpToday(), 20);
}

}  // namespace
}  // namespace Veldra
