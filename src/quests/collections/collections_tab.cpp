/*
 * Draws a row for each collection with its items and reward, and redraws all rows when the model
 * reports a change. The controller reads the state from the model each time and passes it to the
 * rows, which hold no progress of their own. Taking a reward writes to the model, and its change
 * event refreshes the tab.
 */
#include "framework/purchases/coins_model.h"
#include "framework/views/view_controller_base.h"
#include "platform/inventory/item_definition.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/row_cloning.h"
#include "quests/collections/collections_model.h"
#include "quests/window/reward_rows.h"

namespace Veldra::Views {

/// The row of a collection: its items, dark until they are found.
class CollectionView : public RewardRowView {
public:
    static void Describe(Schema<CollectionView>& schema) {
        schema.Base<RewardRowView>();
        schema.Field(VELDRA_MEMBER(CollectionView, itemObjects)).Required();
        schema.Field(VELDRA_MEMBER(CollectionView, itemIcons)).Required();
        schema.Field(VELDRA_MEMBER(CollectionView, collectedIconColor));
        schema.Field(VELDRA_MEMBER(CollectionView, notCollectedIconColor));
    }

    // The row has a fixed set of slots, filled in the collection's order. With five slots and
    // three items, slots 0 to 2 are shown and 3 and 4 are hidden. Each slot is switched on or off
    // at every call, because the same row is filled again on each refresh.
    void ShowItems(const CollectionData& collection, const std::vector<uint32_t>& collected) {
        descriptionText->SetText(collection.description.Text());
        for (size_t slot = 0; slot < itemObjects.size(); ++slot) {
            const bool isUsed = slot < collection.collectionItems.size();
            itemObjects[slot]->SetActive(isUsed);
            // Has to come before the item is read, since an unused slot lies past the end of the
            // collection's list.
            if (!isUsed) continue;
            const ItemDefinition& item = *collection.collectionItems[slot];
            itemIcons[slot]->SetSprite(item.Icon());
            itemIcons[slot]->SetColor(std::ranges::count(collected, item.ID()) > 0 ? collectedIconColor
                                                                                   : notCollectedIconColor);
        }
    }

private:
    void Check(ContentCheck& check) const override {
        // ShowItems uses one slot number for both lists, so a shorter icon list would be read past
        // its end.
        if (itemIcons.size() != itemObjects.size()) check.Error(*this, "itemIcons", "every item object needs an icon");
    }

    std::vector<Ref<GameObject>> itemObjects;
    std::vector<Ref<Image>> itemIcons;
    Color collectedIconColor, notCollectedIconColor;
};

class CollectionsView : public ViewBase {
public:
    static void Describe(Schema<CollectionsView>& schema) {
        schema.Field(VELDRA_MEMBER(CollectionsView, collectionsViewList)).Required();
        schema.Link(VELDRA_MEMBER(CollectionsView, collectionsScrollRect)).Required();
    }

    std::vector<Ref<CollectionView>> collectionsViewList;
    Ref<ScrollView> collectionsScrollRect;
};

/// Every collection, with the waiting rewards first and the finished ones last.
class CollectionsViewController : public ViewControllerBase<CollectionsView> {
    static Models::CollectionsModel& Model() { return *GameModels().collectionsModel; }

    // Built from the two saved flags and not from the items found, so a collection that was
    // completed once stays complete even if its list grows later.
    static RewardState StateOf(const CollectionData& collection) {
        return RewardStateOf(Model().GetIsCollectionCompleted(collection.id), Model().GetIsRewardTaken(collection.id));
    }

    void Show() override {
        Listen(Model().CollectionsChanged, this, &CollectionsViewController::SetupCollections);
        SetupCollections();
        // Started once for each opening; a refresh through the event leaves the scrolling alone.
        StartRoutine(ScrollNextFrame(View().collectionsScrollRect, 1));
    }

    void SetupCollections() {
        const std::vector<const CollectionData*>& collections = Model().Collections();
        // Makes the rows that the loop below takes by index, so it must run first.
        ShowClonedRows(View().collectionsViewList, collections.size());
        for (size_t index = 0; index < collections.size(); ++index) {
            SetupCollectionView(*collections[index], *View().collectionsViewList[index]);
        }
    }

    void SetupCollectionView(const CollectionData& collection, CollectionView& row) {
        const RewardState state = StateOf(collection);
        row.ShowItems(collection, Model().GetCollectedItems(collection.id));
        // The captured reference is to the asset behind the model's pointer, so it outlasts this
        // call and is still good when the button is pressed.
        row.ShowReward(collection.coinsReward, state, {this, [&collection] { TakeReward(collection); }});
        row.MoveToPlaceFor(state);
    }

    static void TakeReward(const CollectionData& collection) {
        // Worked out again at the press, because the row may have been drawn before the reward was
        // taken.
        if (StateOf(collection) != RewardState::Waiting) return;
        // A reward of zero adds no coins but is still marked as taken below, so the row leaves the
        // waiting state.
        if (collection.coinsReward > 0) GameModels().coinsModel->AddCoins(collection.coinsReward);
        // Raises CollectionsChanged, which has the rows set up again with the new state; no row
        // needs to be touched here.
        Model().SetIsRewardTaken(collection.id, true);
    }
};

VELDRA_TYPE(CollectionView);
VELDRA_TYPE(CollectionsView);
VELDRA_TYPE(CollectionsViewController);

}  // namespace Veldra::Views
