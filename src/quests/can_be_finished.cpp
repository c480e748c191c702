// The content check that a player can finish the game without paying real money: everything that a goal, an offered
// recipe, a device or a collection asks for can be had in play, every piece that a goal asks to build can be placed,
// and every creature that a goal asks to kill is out there.

#include "framework/items/item_sources.h"
#include "platform/inventory/crafting.h"
#include "platform/scene/references.h"
#include "platform/scene/scenes.h"
#include "player/damage/target.h"
#include "quests/collections/collections_model.h"
#include "quests/conditions/condition_records.h"
#include "quests/conditions/quest_data.h"
#include "quests/storyline/storyline_data.h"
#include "world/creatures/enemies_spawner.h"
#include "world/puzzles/activate_by_items.h"

namespace Veldra {
namespace {

/// The creatures that some scene places, or that a spawner of the world brings.
std::set<TargetID> SpawnedCreatures(const Content& content) {
    std::set<TargetID> spawned;
    // Spawners are looked up in the templates and placed creatures in the scenes. The set merges
    // the two, so a creature that is found many times counts once.
    for (const TemplateAsset* tree : content.All<TemplateAsset>()) {
        // Inactive objects are included here and below, because play may switch them on later.
        for (const auto* spawner : tree->Root().GetComponentsInChildren<EnemiesSpawner>(Inactive::Include)) {
            spawned.insert(spawner->EnemyTargetID());
        }
    }
    for (const SceneAsset* scene : content.All<SceneAsset>()) {
        for (const auto* target : scene->Root().GetComponentsInChildren<Target>(Inactive::Include)) {
            spawned.insert(target->GetTargetID());
        }
    }
    return spawned;
}

// Walks all content once and reports every demand that can't be met. The sources and the creatures
// are worked out in the constructor, so each demand is a question to ready data. An error does not
// stop the walk, so one run lists all the faults.
class FinishCheck {
public:
    explicit FinishCheck(ContentCheck& check)
        : check(check), sources(ItemSources::Of(check.GetContent())), spawned(SpawnedCreatures(check.GetContent())) {}

    void Run() {
        const Content& content = check.GetContent();
        for (const MainQuestStepData* step : content.All<MainQuestStepData>()) Goal(step->questConditionData.get());
        for (const QuestData* quest : content.All<QuestData>()) Goal(quest->questConditionData.get());
        // Only recipes that are offered to the player are examined. Each ingredient is asked for
        // by itself, so a recipe with two unobtainable ingredients gives two errors.
        for (const CraftingRecipe* recipe : sources.OfferedRecipes()) {
            for (const ItemDefinitionAmount& ingredient : recipe->Ingredients()) {
                Need(*recipe, "ingredients", ingredient.definition);
            }
        }
        for (const CollectionData* collection : content.All<CollectionData>()) {
            for (const ItemDefinition* item : collection->collectionItems) Need(*collection, "collectionItems", item);
        }
        for (const TemplateAsset* tree : content.All<TemplateAsset>()) {
            for (const auto* device : tree->Root().GetComponentsInChildren<ActivateByItems>(Inactive::Include)) {
                for (const ItemDefinitionAmount& wanted : device->RequiredItems()) {
                    // The error is put on the device component itself and not on its template,
                    // which tells apart several devices in one tree.
                    Need(*device, "requiredItems", wanted.definition);
                }
            }
        }
    }

private:
    // Picks the test by the condition's actual type, and the first match wins, so a type derived
    // from another one in this chain has to stand before it. A null condition fails every cast and
    // passes without an error, as does a kind that has no branch here. A new kind of goal that
    // asks for something needs its own branch to be covered.
    void Goal(const IQuestConditionData* condition) {
        if (const auto* crafted = dynamic_cast<const CraftItemConditionData*>(condition)) {
            // Having the item is not enough for this goal, since it has to be crafted: an item
            // that can be had only in some other way would pass Need but fails here.
            Want(*crafted, "itemDefinition", crafted->itemDefinition, {ItemSourceKind::Crafted},
                 "no recipe that the hands, a bench or a machine make gives \"{}\" from things that can be had");
        } else if (const auto* picked = dynamic_cast<const PickupSpawnerItemConditionData*>(condition)) {
            Want(*picked, "itemDefinition", picked->itemDefinition, {ItemSourceKind::Picked},
                 "\"{}\" grows or lies nowhere to be picked up");
        } else if (const auto* piece = dynamic_cast<const PieceConditionData*>(condition)) {
            Piece(*piece);
        } else if (const auto* item = dynamic_cast<const ItemConditionData*>(condition)) {
            Need(*item, "itemDefinition", item->itemDefinition);
        } else if (const auto* mined = dynamic_cast<const MineResourcesConditionData*>(condition)) {
            // Either kind will do: a resource that can be picked but never mined still passes.
            Want(*mined, "resourcesItemDefinition", mined->resourcesItemDefinition,
                 {ItemSourceKind::Mined, ItemSourceKind::Picked},
                 "nothing in the world is cut, mined or picked for \"{}\"");
        } else if (const auto* kill = dynamic_cast<const KillEnemyConditionData*>(condition)) {
            Creature(*kill, "enemyID", kill->enemyID);
        } else if (const auto* kills = dynamic_cast<const KillEnemiesConditionData*>(condition)) {
            // Each listed creature is tested by itself, so one that nothing brings is an error
            // even when the others are there.
            for (const TargetID creature : kills->enemyIDs) Creature(*kills, "enemyIDs", creature);
        }
    }

    /// A piece is placed from its building item, or paid for with the ingredients of the recipe that makes that item.
    void Piece(const PieceConditionData& piece) {
        // Without a name the goal asks for no particular piece, so there is nothing to look for.
        if (piece.buildingName.empty()) return;
        // Several items may build the same piece. One that can be had settles it, and the error
        // comes only when the whole list has been tried.
        for (const ItemDefinition* item : check.GetContent().All<ItemDefinition>()) {
            const bool builds = item->AttributeOr<std::string>("BuildingPieceName", "") == piece.buildingName;
            if (builds && sources.CanHave(*item)) return;
        }
        check.Error(piece, "buildingName",
                    fmt::format("no building item for \"{}\" can be had without real money", piece.buildingName));
    }

    void Need(const Object& subject, std::string_view field, const ItemDefinition* item) {
        // A null item is passed over here, as it is in Want; these tests judge only whether a
        // named item can be had.
        if (item && !sources.CanHave(*item)) {
            check.Error(subject, field, fmt::format("nothing in play gives \"{}\" without real money", item->Name()));
        }
    }

    // Stricter than Need: the item must come from at least one of the given kinds of source. The
    // message has one place, filled with the item's name, and its format is checked at compile
    // time.
    void Want(const Object& subject, std::string_view field, const ItemDefinition* item,
              std::initializer_list<ItemSourceKind> kinds, fmt::format_string<const std::string&> message) {
        if (!item) return;
        const auto has = [&](ItemSourceKind kind) { return sources.CanHave(*item, kind); };
        if (!std::ranges::any_of(kinds, has)) check.Error(subject, field, fmt::format(message, item->Name()));
    }

    void Creature(const Object& subject, std::string_view field, TargetID creature) {
        // None stands for no creature and passes, so only a real id that is missing from the set
        // is reported.
        if (creature != TargetID::None && !spawned.contains(creature)) {
            check.Error(subject, field,
                        fmt::format("no scene or spawner brings the creature \"{}\"", NameOf(creature)));
        }
    }

    // Borrowed for the length of Run; the rule below builds this object as a temporary and drops
    // it right after.
    ContentCheck& check;
    const ItemSources sources;
    const std::set<TargetID> spawned;
};

void CheckTheGameCanBeFinished(ContentCheck& check) { FinishCheck(check).Run(); }

}  // namespace

VELDRA_CONTENT_RULE(CheckTheGameCanBeFinished);

}  // namespace Veldra
