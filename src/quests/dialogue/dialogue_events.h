#pragma once

#include "framework/items/item_sources.h"
#include "quests/dialogue/dialogue_graph.h"

namespace Veldra {

class RandomLootSettings;

/// Gives the player a roll of a loot table.
class RewardEvent : public Wendle::DialogueEventSO, public IItemSource {
public:
    static void Describe(Schema<RewardEvent>& schema);
    void AddItemSources(ItemSources& sources) const override;

    void RunEvent() const override;

private:
    const RandomLootSettings* reward = nullptr;
};

/// Raises `worldEvent` on the storyline when the conversation reaches it, for a quest step that waits for those words.
class WorldQuestEvent : public Wendle::DialogueEventSO {
public:
    static void Describe(Schema<WorldQuestEvent>& schema);

    const std::string& WorldEvent() const { return worldEvent; }
    void RunEvent() const override;

private:
    std::string worldEvent;
};

}  // namespace Veldra
