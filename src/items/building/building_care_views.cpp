// The repair panel and the removal button, which belong to the piece under the crosshair.

#include "framework/controllers/controller_base.h"
#include "framework/general_sounds_model.h"
#include "framework/popups/question_popup.h"
#include "framework/views/cursor.h"
#include "items/building/building_model.h"
#include "items/building/building_parts.h"
#include "items/inventory/player_inventory.h"
#include "platform/building/builder.h"
#include "platform/inventory/inventory.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "player/interaction/raycast_model.h"

namespace Veldra::Views {
namespace {

/// The piece whose damage the repair panel shows.
struct BuildingHealthDataViewController : IDataViewController {
    explicit BuildingHealthDataViewController(BuildingDamageble& piece) : buildingDamageble(&piece) {}

    // A Ref, so that Repair can test whether the piece still exists.
    Ref<BuildingDamageble> buildingDamageble;
};

/// The piece that the removal button takes down.
struct RemoveBuildingViewControllerData : IDataViewController {
    explicit RemoveBuildingViewControllerData(Veldra::BuildingDamageble& piece) : piece(&piece) {}

    /// None once the piece is gone.
    Veldra::BuildingDamageble* BuildingDamageble() const { return piece; }

private:
    Ref<Veldra::BuildingDamageble> piece;
};

// Holds no knowledge of the piece: its controller pushes the values in and hears of a press
// through OnRepair.
class BuildingHealthView : public ViewBase {
public:
    static void Describe(Schema<BuildingHealthView>& schema) {
        schema.Field(VELDRA_MEMBER(BuildingHealthView, fillImage)).Required();
        schema.Field(VELDRA_MEMBER(BuildingHealthView, resoucesIcon)).Required();
        schema.Field(VELDRA_MEMBER(BuildingHealthView, resoucesText)).Required();
        schema.Field(VELDRA_MEMBER(BuildingHealthView, enoughResourcesColor));
        schema.Field(VELDRA_MEMBER(BuildingHealthView, notEnoughResourcesColor));
        schema.Method(VELDRA_MEMBER(BuildingHealthView, Repair));
    }

    void SetHealth(float share) { fillImage->SetFillAmount(share); }

    void SetResources(const ItemDefinition& item, int owned, int needed) {
        // An item without an icon leaves the previous sprite in place.
        if (item.Icon()) resoucesIcon->SetSprite(item.Icon());
        resoucesText->SetText(fmt::format("{} / {}", owned, needed));
        // Owning exactly the needed number is enough: 3 / 3 gets the first colour, 2 / 3 the
        // warning one.
        resoucesText->SetColor(owned < needed ? notEnoughResourcesColor : enoughResourcesColor);
    }

    void Repair() { OnRepair.Raise(); }

    Event<> OnRepair;

private:
    Ref<Image> fillImage, resoucesIcon;
    Ref<Label> resoucesText;
    Color enoughResourcesColor = Colors::Green;
    Color notEnoughResourcesColor = Colors::Red;
};

// Joins the panel to one piece. A change of health redraws it and a press of the button repairs,
// and both work out the owned and needed amounts afresh from the bag and the current health.
class BuildingHealthViewController : public ViewControllerBase<BuildingHealthView, BuildingHealthDataViewController> {
    void Show() override {
        Listen(Health().OnChanged, this, &BuildingHealthViewController::Refresh);
        Listen(View().OnRepair, this, &BuildingHealthViewController::Repair);
        Refresh();
    }

    // Needs a living piece, as the Ref is dereferenced without a test; Health, Owned and Needed
    // inherit that condition.
    BuildingDamageble& Piece() const { return *Data().buildingDamageble; }
    BuildingHealth& Health() const { return Piece().GetBuildingHealth(); }
    int Owned() const { return PlayerInventory().GetItemAmount(Piece().RepairItem()); }

    // The missing share of health times the cost of a full repair, rounded up so that slight
    // damage still has a price. With 30 of 100 health left and a full cost of 5, 0.7 * 5 = 3.5
    // makes 4 items.
    int Needed() const {
        const float missing = (Health().FullHealth() - Health().Health()) / Health().FullHealth();
        return CeilToInt(missing * static_cast<float>(Piece().FullRepairItemsCount()));
    }

    void Refresh() {
        View().SetHealth(Health().Health() / Health().FullHealth());
        View().SetResources(Piece().RepairItem(), Owned(), Needed());
    }

    void Repair() {
        // The Ref has to be tested first, because the other two conditions reach through it.
        if (!Data().buildingDamageble || Health().IsFull() || Owned() < Needed()) return;
        // Paid before the reset: Needed depends on the missing health and would answer 0 once the
        // piece is whole.
        PlayerInventory().RemoveItem(Piece().RepairItem(), Needed());
        Health().ResetHealth();
        GameModels().generalSoundsModel->PlaySound(&Models::GeneralSoundsModel::Sounds::craft);
    }
};

class RemoveBuildingView : public ClickViewBase {};

// Removal takes two steps: a click asks the question, and the popup's callback does the work.
class RemoveBuildingViewController : public ViewControllerBase<RemoveBuildingView, RemoveBuildingViewControllerData> {
    void Show() override { Listen(View().OnClick, this, &RemoveBuildingViewController::Ask); }
    // The question goes with the button, so it can't be answered once another piece is being
    // watched.
    void Hide() override { questionPopupView.Hide(); }

    void Ask() {
        if (!Data().BuildingDamageble()) return;
        questionPopupView.Show(
            ViewConfigID::QuestionPopup,
            QuestionPopupViewControllerData(Localize(Tables::UI, "Key_remove_building_question"),
                                            Localize(Tables::UI, "Key_remove"), Localize(Tables::UI, "Key_No"),
                                            {this, &RemoveBuildingViewController::Remove}));
    }

    void Remove() {
        BuildingDamageble* piece = Data().BuildingDamageble();
        // The piece may have gone while the question was open. The Ref can still find a piece
        // whose owner is already marked destroyed, so both are tested.
        if (!piece || piece->Owner().IsDestroyed()) return;
        ItemCollection& bag = PlayerInventory().MainItemCollection();
        for (const Inventory* inventory : piece->Owner().GetComponentsInChildren<Inventory>()) {
            ItemCollection& contents = inventory->MainItemCollection();
            // Granted and not transferred, so that what the bag has no room for is dropped instead of lost.
            const std::vector<ItemStack> stacks = contents.Stacks();
            // Emptied before the stacks are granted, so that no item lies in two collections at
            // once; the copy above still lists them.
            contents.RemoveAll();
            for (const ItemStack& stack : stacks) bag.AddItem({stack.item, stack.amount});
        }
        // The piece comes back as its building item whatever its damage, and even if it was paid
        // for with ingredients.
        if (piece->BuildingItem()) bag.AddItem(*piece->BuildingItem());
        // This deletes the world object, so the contents and the building item have to be read
        // before it.
        piece->RemoveBuilding();
        GameModels().generalSoundsModel->PlaySound(&Models::GeneralSoundsModel::Sounds::pickup);
    }

    ShownView questionPopupView;
};

// Picks the piece to watch and shows the two views for it. A new hit, a crossing of the
// interaction distance, the build window and the builder's mode all lead to UpdateWatch, while a
// change in the watched piece's health redoes just the repair panel.
class ActivateBuildingHealthViewController : public Controllers::ControllerBase {
    using Self = ActivateBuildingHealthViewController;

    void OnEnable() override { StartRoutine(SubscribeNextFrame()); }

    // Watching nothing takes the handler off the last piece and hides both views.
    void OnDisable() override {
        isInDisntance = false;
        Watch(nullptr);
    }

    static Models::RaycastModel& Aim() { return *GameModels().raycastModel; }

    Routine SubscribeNextFrame() {
        // The builder instance is dereferenced below, so it has to exist by the frame after
        // enabling.
        co_await NextFrame();
        Listen(Aim().OnHitChanged, this, [this](Collider*) { UpdateWatch(); });
        Listen(GameModels().buildingModel->OnBuildingModeViewActiveChanged, this, &Self::UpdateWatch);
        Listen(BuilderBehaviour::Instance->OnChangedBuildMode, this, [this](BuildMode) { UpdateWatch(); });
    }

    void Update() override {
        const bool near =
            Aim().HasHitObject() && Aim().HitDistance() <= GameModels().interactionCursorsModel->InteractionDistance();
        // The distance can change while the same collider stays under the crosshair, so it is
        // polled. The exchange stores the new answer and compares it with the old one, so the
        // views are rebuilt on a crossing and not on each frame.
        if (std::exchange(isInDisntance, near) != near) UpdateWatch();
    }

    void UpdateWatch() {
        const Collider* hit = isInDisntance ? Aim().HitCollider() : nullptr;
        // A collider without the component counts as no piece, which hides both views.
        Watch(hit ? hit->GetComponent<BuildingDamageble>() : nullptr);
    }

    // The handler must leave the old piece before the Ref is overwritten, or it could no longer be
    // reached. Passing the same piece again is fine: its handler is removed and added once more,
    // and the views are rebuilt.
    void Watch(BuildingDamageble* piece) {
        if (buildingDamageble) buildingDamageble->GetBuildingHealth().OnChanged.Remove(this, &Self::UpdatePanel);
        buildingDamageble = piece;
        if (piece) piece->GetBuildingHealth().OnChanged.Add(this, &Self::UpdatePanel);
        UpdatePanel();

        // Hidden in every case first, so that a button made for the former piece can't remain. It
        // returns when the build window is open and the builder isn't placing.
        removeBuildingView.Hide();
        if (piece && GameModels().buildingModel->BuildingModeViewActive() && !BuilderBehaviour::IsPlacing()) {
            removeBuildingView.Show(ViewConfigID::RemoveBuilding, RemoveBuildingViewControllerData(*piece));
        }
    }

    void UpdatePanel() {
        buildingHealthView.Hide();
        if (!buildingDamageble) return;
        const BuildingHealth& health = buildingDamageble->GetBuildingHealth();
        // A whole piece has nothing to repair and one without health is past repair, so at 100 of
        // 100 or at 0 the panel stays hidden.
        if (health.IsFull() || health.IsEmpty()) return;
        buildingHealthView.Show(ViewConfigID::BuildingHealth, BuildingHealthDataViewController(*buildingDamageble));
    }

    ShownView buildingHealthView, removeBuildingView;
    Ref<BuildingDamageble> buildingDamageble;
    bool isInDisntance = false;
};

}  // namespace

VELDRA_TYPE(BuildingHealthView);
VELDRA_TYPE(BuildingHealthViewController);
VELDRA_TYPE(RemoveBuildingView);
VELDRA_TYPE(RemoveBuildingViewController);
VELDRA_TYPE(ActivateBuildingHealthViewController);

}  // namespace Veldra::Views
