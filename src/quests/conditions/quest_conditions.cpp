/*
 * Turns condition records into live listeners on the game's models. The factory finds the
 * condition whose Data type fits the record, creates it and attaches it, which stores the record
 * and subscribes to the events. From then on an event runs through a small function that yields an
 * amount, and Report passes any amount but 0 to OnAddProgress. Conditions that must also look at
 * what the player already has do so one frame later, when the caller of the factory has had time
 * to bind its callbacks.
 */
#include "quests/conditions/quest_conditions.h"

#include "framework/models/frame_events_model.h"
#include "framework/models/models_holder.h"
#include "items/building/building_model.h"
#include "items/consume_item_model.h"
#include "items/crafting/craft_model.h"
#include "items/inventory/player_inventory.h"
#include "platform/building/piece.h"
#include "platform/core/time.h"
#include "player/damage/target.h"
#include "player/leveling/leveling.h"
#include "quests/conditions/condition_records.h"
#include "quests/storyline/main_quests_model.h"
#include "world/creatures/enemies_model.h"
#include "world/fishing/fishing_mini_game_model.h"
#include "world/gathering/gathering_models.h"
#include "world/objects/world_objects_model.h"

namespace Veldra {
namespace {

/// Base of the conditions. A report may destroy the condition, so it is the last thing that a handler does.
template <class T>
class QuestCondition : public IQuestCondition {
public:
    using Data = T;

    // The handlers capture this, so they are removed before the members that they use are gone.
    ~QuestCondition() override { subscriptions.Clear(); }

    // The record is stored before Subscribe runs, because some overrides read ConditionData() at
    // once. Only its address is kept. The callbacks are still unbound at this point, so an
    // override must not report directly from Subscribe.
    void Attach(const T& record) {
        conditionData = &record;
        Subscribe();
    }

protected:
    virtual void Subscribe() = 0;

    const T& ConditionData() const { return *conditionData; }

    /// Reports what `amountOf` makes of each raising of the event, unless that is 0. A true counts as 1.
    template <class... Args, class AmountOf>
    void Count(Event<Args...>& event, AmountOf amountOf) {
        // Report takes an int, so a test that returns bool works as well as a function that
        // returns a quantity. The function is copied into the handler and must not hold references
        // to locals of Subscribe.
        subscriptions.Add(event, this, [this, amountOf](Args... args) { Report(amountOf(args...)); });
    }

    template <class... Args>
    void CountEach(Event<Args...>& event) {
        // Ignores the event's arguments, so quantities play no part: crafting a stack of 5 gives 1
        // here, while CraftItemQuestCondition would give 5 for its item.
        subscriptions.Add(event, this, [this] { Report(1); });
    }

    /// Only the kills of the player and of the pet count.
    template <class Test>
    void CountKills(Test isWanted) {
        // Either pointer may be null, for example when a death has no known killer, and such a
        // death does not count. The caller's test is reached only once both are known to be there.
        Count(GameModels().enemiesModel->OnDeathFrom, [isWanted](const Target* enemy, const Target* killer) {
            return enemy && killer && killer->GetGroupID() == GroupID::Player && isWanted(enemy->GetTargetID());
        });
    }

    template <class Test>
    void CountPieces(Test isWanted) {
        Count(GameModels().buildingModel->OnPiecePlaced,
              [isWanted](const PieceBehaviour& piece, const PieceSocket*) { return isWanted(piece.Name()); });
    }

    void CountPickups(const ItemDefinition* wanted) {
        // Definitions are compared by address, not by content. A match yields the picked amount,
        // so a pickup of 3 adds 3, and another item yields 0, which Report drops.
        Count(GameModels().pickupSpawnersModel->OnSpawnerItemPickup,
              [wanted](const ItemInfo& picked) { return picked.Definition() == wanted ? picked.amount : 0; });
    }

    void Report(int amount) {
        if (amount != 0) OnAddProgress(amount);
    }

private:
    const T* conditionData = nullptr;
    Subscriptions subscriptions;
};

class KillEnemyQuestCondition : public QuestCondition<KillEnemyConditionData> {
    void Subscribe() override {
        CountKills([this](TargetID kind) { return kind == ConditionData().enemyID; });
    }
};

class KillEnemiesQuestCondition : public QuestCondition<KillEnemiesConditionData> {
    void Subscribe() override {
        // The result is a yes or no, so a kill adds 1 even if its ID is listed twice. An empty
        // list matches nothing.
        CountKills([this](TargetID kind) { return std::ranges::count(ConditionData().enemyIDs, kind) > 0; });
    }
};

class KillAnyEnemyCondition : public QuestCondition<KillAnyEnemyConditionData> {
    void Subscribe() override {
        CountKills([](TargetID) { return true; });
    }
};

class MineResourcesQuestCondition : public QuestCondition<MineResourcesConditionData> {
    void Subscribe() override {
        // The same definition feeds two sources, mined resources and spawner pickups, and both add
        // to one progress. Mining 4 and then picking up 2 adds 6 in all.
        const ItemDefinition* wanted = ConditionData().resourcesItemDefinition;
        Count(GameModels().miningResourcesModel->OnResourcesMined,
              [wanted](const ItemDefinition& mined, int count) { return &mined == wanted ? count : 0; });
        CountPickups(wanted);
    }
};

class CraftItemQuestCondition : public QuestCondition<CraftItemConditionData> {
    void Subscribe() override {
        Count(GameModels().craftModel->OnItemCrafted, [this](const ItemDefinitionAmount& crafted) {
            return crafted.definition == ConditionData().itemDefinition ? crafted.amount : 0;
        });
    }
};

class CraftAnyItemQuestCondition : public QuestCondition<CraftAnyItemConditionData> {
    void Subscribe() override { CountEach(GameModels().craftModel->OnItemCrafted); }
};

class ExperienceCondition : public QuestCondition<ExperienceConditionData> {
    // The experience itself is the amount: a gain of 25 adds 25 to the progress.
    void Subscribe() override { Count(GameModels().levelingModel->OnAddExperience, std::identity()); }
};

/// Goes on counting while the game is paused.
class TimeInGameCondition : public QuestCondition<TimeInGameConditionData> {
    static constexpr float Minute = 60;

    void Subscribe() override {
        // Sums the frame times and yields true, thus 1, on the frame that reaches 60 seconds. The
        // timer then restarts from 0 and drops the excess: at 59.5, a frame of 1.0 second reports
        // one minute and leaves 0, not 0.5. A new condition also starts from 0, so a part of a
        // minute is not carried over.
        Count(GameModels().frameEventsModel->OnUpdate, [this] {
            timer += Time::UnscaledDelta();
            if (timer < Minute) return false;
            timer = 0;
            return true;
        });
    }

    float timer = 0;
};

class PlaceBuildingPieceCondition : public QuestCondition<PlaceBuildingPieceConditionData> {
    void Subscribe() override {
        CountPieces([this](std::string_view name) { return name == ConditionData().buildingName; });
    }
};

class PlaceAnyBuildingPieceCondition : public QuestCondition<PlaceAnyBuildingPieceConditionData> {
    void Subscribe() override {
        // Traps are left out here only. PlaceBuildingPieceCondition still counts them if its
        // record names them.
        CountPieces([](std::string_view name) { return name != "BuildingTrap"; });
    }
};

class PlacedBuildingPieceCondition : public QuestCondition<PlacedBuildingPieceConditionData> {
    void Subscribe() override {
        CountPieces([this](std::string_view name) { return name == ConditionData().buildingName; });
        // Later placements add 1 each, while the routine sets the total once. The model runs the
        // routine, so it can outlast the condition, which is why it gets a Ref and not a plain
        // pointer.
        GameModels().buildingModel->StartRoutine(CountStandingNextFrame(this));
    }

    static Routine CountStandingNextFrame(Ref<PlacedBuildingPieceCondition> condition) {
        co_await NextFrame();
        // The condition may have been destroyed during the frame that passed.
        if (!condition) co_return;
        const auto* standing =
            FindIn(GameModels().worldObjectsModel->ActiveWorldObjects, condition->ConditionData().worldObjectID);
        // Reports an absolute count, so 3 standing pieces make the progress 3 whatever it was. If
        // there is no entry for the object ID, nothing is sent and the progress stays as it is.
        if (standing) condition->OnSetProgress(static_cast<int>(standing->size()));
    }
};

class ConsumeItemCondition : public QuestCondition<ConsumeItemConditionData> {
    void Subscribe() override {
        // The comparison gives a bool, so each matching event adds 1.
        Count(GameModels().consumeItemModel->OnItemConsumed,
              [this](const ItemDefinition& consumed) { return &consumed == ConditionData().itemDefinition; });
    }
};

class ConsumeAnyItemCondition : public QuestCondition<ConsumeAnyItemConditionData> {
    void Subscribe() override { CountEach(GameModels().consumeItemModel->OnItemConsumed); }
};

class QuestsWorldEventItemCondition : public QuestCondition<QuestsWorldEventItemConditionData> {
    void Subscribe() override {
        Count(GameModels().mainQuestsModel->OnWorldQuestEvent,
              [this](const std::string& eventID) { return eventID == ConditionData().eventID; });
    }
};

/// Looks for the item a frame after it is made, and whenever the player gets anything.
class GetOneItemCondition : public QuestCondition<GetOneItemConditionData> {
    void Subscribe() override {
        using namespace PlayerCollections;
        // An item may land in any of these three collections, so each gets its own handler. A
        // collection that the inventory does not have is skipped.
        for (const std::string_view name : {Default, EquippedWeapon, EquippedArmor}) {
            if (ItemCollection* collection = PlayerInventory().GetItemCollection(name)) {
                // The handler ignores which item was added and asks whether the wanted one is
                // held. Adding something else therefore reports 1 too, as long as the wanted item
                // is there.
                Count(collection->OnItemAdded, [this](const ItemInfo&, const ItemStack&) { return IsHeld(); });
            }
        }
        GameModels().mainQuestsModel->StartRoutine(CheckNextFrame(this));
    }

    bool IsHeld() const { return PlayerInventory().GetItemAmount(*ConditionData().itemDefinition) > 0; }

    static Routine CheckNextFrame(Ref<GetOneItemCondition> condition) {
        co_await NextFrame();
        // Covers an item that the player had before the condition existed, for which no
        // OnItemAdded will come. The Ref is tested first, as the condition may be gone by now.
        if (condition && condition->IsHeld()) condition->Report(1);
    }
};

class DestroyBarrelOrVaseCondition : public QuestCondition<DestroyBarrelOrVaseConditionData> {
    void Subscribe() override { CountEach(GameModels().destroyableItemsDroperModel->OnItemsDropperDestroyed); }
};

class PickupSpawnerItemCondition : public QuestCondition<PickupSpawnerItemConditionData> {
    void Subscribe() override { CountPickups(ConditionData().itemDefinition); }
};

class PickupAnySpawnerItemCondition : public QuestCondition<PickupAnySpawnerItemConditionData> {
    void Subscribe() override { CountEach(GameModels().pickupSpawnersModel->OnSpawnerItemPickup); }
};

class CatchAnyFishItemConditionCondition : public QuestCondition<CatchAnyFishItemConditionData> {
    void Subscribe() override { CountEach(GameModels().fishingMiniGameModel->OnWin); }
};

// Tries the conditions in the order given and recurses into the rest until a cast succeeds. A null
// record fails every cast and so ends in null. The cast also accepts types derived from Data, so
// if one listed record ever derives from another, the derived one must come first.
template <class Condition, class... Others>
std::unique_ptr<IQuestCondition> MakeFirstThatFits(const IQuestConditionData* conditionData) {
    if (const auto* record = dynamic_cast<const Condition::Data*>(conditionData)) {
        auto condition = std::make_unique<Condition>();
        condition->Attach(*record);
        return condition;
    }
    // Without the constexpr test, the last step would ask for a call with no Condition, which does
    // not compile.
    if constexpr (sizeof...(Others) > 0) return MakeFirstThatFits<Others...>(conditionData);
    return nullptr;
}

}  // namespace

std::unique_ptr<IQuestCondition> QuestConditionFactory::GetQuestCondition(const IQuestConditionData* conditionData) {
    // A new kind of record needs its condition in this list, or the factory returns null for it.
    return MakeFirstThatFits<
        KillEnemyQuestCondition, KillEnemiesQuestCondition, MineResourcesQuestCondition, CraftItemQuestCondition,
        CraftAnyItemQuestCondition, ExperienceCondition, TimeInGameCondition, PlaceBuildingPieceCondition,
        KillAnyEnemyCondition, ConsumeItemCondition, ConsumeAnyItemCondition, QuestsWorldEventItemCondition,
        GetOneItemCondition, PlacedBuildingPieceCondition, PlaceAnyBuildingPieceCondition, DestroyBarrelOrVaseCondition,
        PickupSpawnerItemCondition, PickupAnySpawnerItemCondition, CatchAnyFishItemConditionCondition>(conditionData);
}

}  // namespace Veldra
