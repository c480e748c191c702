/*
 * Ties the hunt model, the scene transitions and the one chest together. StartHunt draws a place,
 * stores it in the model's saved data as two indices and calls Bury. Loading a save and finishing
 * a transition call Bury too, so it works from the saved indices alone and may run many times in
 * one hunt.
 */
#include "framework/controllers/controller_base.h"
#include "framework/general_sounds_model.h"
#include "framework/messages/message_view_model.h"
#include "framework/scenes/scene_transition_model.h"
#include "platform/localization/localization.h"
#include "player/leveling/leveling.h"
#include "world/treasure/treasure_chest.h"
#include "world/treasure/treasure_hunt_model.h"

namespace Veldra::Controllers {

/// Buries the chest when a map is put together, and has it in the world only while the player is on the island.
class TreasureHuntController : public ControllerBase {
    using Pool = Models::TreasureSpawnPointsPoolData;

    static Models::TreasureHuntModel& Hunt() { return *GameModels().treasureHuntModel; }
    static Models::SceneTransitionModel& Transition() { return *GameModels().sceneTransitionModel; }
    static int PlayerLevel() { return GameModels().levelingModel->PlayerLevel(); }

    void OnEnable() override {
        Listen(Hunt().OnActivateNewTreasureHuntSpawner, this, &TreasureHuntController::StartHunt);
        Listen(Hunt().OnApplySaveData, this, &TreasureHuntController::Bury);
        Listen(Hunt().TreasureObject().OnDigUp, this, [] { Hunt().SetIsTreasureActive(false); });
        Listen(Transition().OnSceneTransitionFinished, this, &TreasureHuntController::Bury);
        Listen(Transition().OnSceneTransitionStarted, this, [] {
            // The hunt stays active while the player is away; Bury puts the chest back when they
            // return.
            if (Transition().LoadingSceneIndex() != Transition().DefaultSceneIndex()) Hunt().TreasureObject().Despawn();
        });
    }

    void StartHunt() {
        const Pool& pool = DrawPool();
        // The index comes from the pool's address, so DrawPool must return an element of the
        // model's own list and not a copy: the third element gives 2.
        Hunt().SetPoolIndex(static_cast<int>(&pool - Hunt().LevelPoolsList().data()));
        Hunt().SetSpawnPointIndex(Random().Range(0, static_cast<int>(pool.spawnPoints.size())));
        // Set before Bury, which does nothing for an inactive hunt.
        Hunt().SetIsTreasureActive(true);
        Bury();
        GameModels().messageViewModel->ShowMessage(Localize(Tables::Other, "Key_Treasure_Message"),
                                                   MessageColor::Green);
        GameModels().generalSoundsModel->PlaySound(&Models::GeneralSoundsModel::Sounds::questComplete);
    }

    /// One of those that the player's level has opened, or else the lowest: the map is already spent.
    static const Pool& DrawPool() {
        std::vector<const Pool*> open;
        for (const Pool& pool : Hunt().LevelPoolsList()) {
            if (pool.level <= PlayerLevel()) open.push_back(&pool);
        }
        // With pools of levels 1, 5 and 10, a player of level 6 gets one of the first two; below
        // level 1 none is open, and the pool of level 1 is taken.
        return open.empty() ? *std::ranges::min_element(Hunt().LevelPoolsList(), {}, &Pool::level)
                            : *Random().Pick(open);
    }

    void Bury() {
        if (!Hunt().IsTreasureActive()) return;
        const GameObject* point = SavedPoint();
        // A saved place that the content no longer has ends the hunt.
        if (!point) return Hunt().SetIsTreasureActive(false);
        if (Transition().CurrentSceneIndex() != Transition().DefaultSceneIndex()) return;
        // Spawn sets the hit count to zero, so a half-dug mound starts over.
        Hunt().TreasureObject().Spawn(point->Position(), point->Rotation(), LootForLevel());
    }

    static const GameObject* SavedPoint() {
        const std::vector<Pool>& pools = Hunt().LevelPoolsList();
        // The casts turn a negative index into a huge one, so the upper bound checks alone reject
        // it.
        const auto pool = static_cast<size_t>(Hunt().PoolIndex()),
                   point = static_cast<size_t>(Hunt().SpawnPointIndex());
        return pool < pools.size() && point < pools[pool].spawnPoints.size() ? pools[pool].spawnPoints[point].Get()
                                                                             : nullptr;
    }

    static const RandomLootSettings* LootForLevel() {
        const std::vector<Models::TreasureLevelLootData>& tables = Hunt().LevelLootDatas();
        // Searching from the back finds the highest table reached, as long as the tables ascend by
        // level: with 1, 5 and 10, a player of level 7 gets that of 5. The level is the one at
        // burying, not at the start of the hunt.
        const auto reached = std::find_if(tables.rbegin(), tables.rend(),
                                          [](const auto& table) { return table.level <= PlayerLevel(); });
        return (reached == tables.rend() ? tables.back() : *reached).lootSettings;
    }
};

VELDRA_TYPE(TreasureHuntController);

}  // namespace Veldra::Controllers
