/*
 * Builds on ItemsFixture to start the game for quest tests, then clears the wildlife. The helpers
 * look everything up in GameModels() at the time of the call, so they work only once SetUp() has
 * run. LandAFish() takes a test from casting to pulling in a single call.
 */
#pragma once

#include "driver/creature_driver.h"
#include "framework/purchases/coins_model.h"
#include "framework/tutorial_model.h"
#include "player/damage/target.h"
#include "quests/storyline/main_quests_model.h"
#include "support/items_fixture.h"
#include "world/fishing/fishing_mini_game_model.h"
#include "world/fishing/fishing_settings.h"

namespace Veldra {

/// The shipped game on an island without wild creatures.
class QuestsFixture : public ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        ClearWildlife();
    }

    void FinishTutorial() {
        GameModels().TutorialModel->SetIsTutorialComplete(true);
        RunFor(0.5);
    }

    static Models::MainQuestsModel& Storyline() { return *GameModels().mainQuestsModel; }
    static int Coins() { return GameModels().coinsModel->Coins(); }
    static Target* ThePlayer() { return GameModels().playerGO->GetComponentInChildren<Target>(); }

    void LandAFish() {
        // Both ends of the biting interval are 0, so a single Step() is enough between the start
        // and the pull.
        willingFish.bitingIntervalMin = willingFish.bitingIntervalMax = 0;
        willingFish.startProgress = 1;
        perch = {.itemDefinition = &Def("Fish Perch"), .fishingMiniGameSettings = &willingFish};
        GameModels().fishingMiniGameModel->StarFishing(perch);
        Step();
        GameModels().fishingMiniGameModel->TryStartPulling();
    }

private:
    // A field and not a local of LandAFish(), because perch keeps a pointer to it after that call
    // returns.
    FishingMiniGameSettings willingFish;
    FishingItem perch;
};

}  // namespace Veldra
