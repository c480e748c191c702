/*
 * Two things a conversation can do to the game when its walk reaches an event node: hand out
 * random loot, or raise a named event on the storyline.
 */
#include "quests/dialogue/dialogue_events.h"

#include "framework/items/random_loot_settings.h"
#include "framework/models/models_holder.h"
#include "items/inventory/player_inventory.h"
#include "quests/storyline/main_quests_model.h"

namespace Veldra {

VELDRA_TYPE(RewardEvent);
VELDRA_TYPE(WorldQuestEvent);

void RewardEvent::Describe(Schema<RewardEvent>& schema) { schema.Field(VELDRA_MEMBER(RewardEvent, reward)).Required(); }

// Rolls afresh on each run, so a conversation that passes here twice gives loot twice.
void RewardEvent::RunEvent() const { PlayerInventory().MainItemCollection().AddItems(reward->GetRandomLoot()); }

void WorldQuestEvent::Describe(Schema<WorldQuestEvent>& schema) {
    schema.Field(VELDRA_MEMBER(WorldQuestEvent, worldEvent)).Required();
}

void WorldQuestEvent::RunEvent() const { GameModels().mainQuestsModel->TriggerWorldQuestEvent(worldEvent); }

void RewardEvent::AddItemSources(ItemSources& sources) const { sources.Add(reward); }

}  // namespace Veldra
