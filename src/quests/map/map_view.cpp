/*
 * Fills the map window from the map, pointer and teleport models, and sells journeys to the
 * teleport points. MapView lays out one fog image per cell when it awakes; at each Show the
 * controller works out the scale from world to map and places the marks with it. Fog and pointer
 * markers then follow their models' events, while the player's mark and the teleport points are
 * set once per Show. A paid purchase moves the player and closes the window. Show pauses the game
 * and Hide lifts that pause, so the two belong together.
 */
#include "quests/map/map_view.h"

#include "framework/models/game_pause_model.h"
#include "framework/purchases/purchases_model.h"
#include "framework/scenes/scene_transition_model.h"
#include "framework/views/view_controller_base.h"
#include "monetization/store/buy_popup.h"
#include "monetization/store/store_window.h"
#include "platform/audio/audio.h"
#include "platform/localization/localization.h"
#include "platform/terrain/noise.h"
#include "platform/ui/row_cloning.h"
#include "player/movement/player_placement.h"
#include "quests/map/map_models.h"
#include "quests/pointers/pointers_model.h"

namespace Veldra::Views {

void TeleportPointView::Describe(Schema<TeleportPointView>& schema) {
    schema.Link(VELDRA_MEMBER(TeleportPointView, button)).Required();
    schema.Link(VELDRA_MEMBER(TeleportPointView, pointName)).Required();
}

void PointerMarkerView::Describe(Schema<PointerMarkerView>& schema) {
    schema.Link(VELDRA_MEMBER(PointerMarkerView, iconImage)).Required();
}

void MapView::Describe(Schema<MapView>& schema) {
    schema.Base<ClickViewBase>();
    schema.Field(VELDRA_MEMBER(MapView, cells)).Required();
    schema.Field(VELDRA_MEMBER(MapView, teleportPoints)).Required();
    schema.Field(VELDRA_MEMBER(MapView, pointerMarkers)).Required();
    schema.Field(VELDRA_MEMBER(MapView, playerMark)).Required();
    schema.Field(VELDRA_MEMBER(MapView, markersHolderTransform)).Required();
    schema.Field(VELDRA_MEMBER(MapView, teleportSound));
}

void MapView::Awake() {
    const int side = GameModels().mapModel->MapOneSideCellsCount();
    const float cellWidth = markersHolderTransform->SizeDelta().x / static_cast<float>(side);
    ShowClonedRows(cells, static_cast<size_t>(side) * side);
    for (int index = 0; index < std::ssize(cells); ++index) {
        // The same order as MapModel's index, which lets SetupOpenCells pair flags and images by
        // position. With 20 cells to a side, index 45 is column 5 of row 2.
        const Int2 cell(index % side, index / side);
        GameObject& fog = cells[index]->Owner();
        // The half moves the image to the middle of its cell: for cell (5, 2) and a width of 50,
        // that is (275, 125).
        RectTransform::Of(fog).SetAnchoredPosition((Vec2(cell) + 0.5f) * cellWidth);
        // Each cloud is turned its own way, which hides the grid.
        fog.SetLocalRotation(AngleAxis(Noise::Hash(cell.x, cell.y, 0) * 360, Axis::Forward));
    }
}

/// Pauses the game, marks the map, and sells the way to its teleport points.
class MapViewController : public ViewControllerBase<MapView> {
    void Show() override {
        Models::MapModel& map = *GameModels().mapModel;
        const float worldWidth = map.CellSideLength() * static_cast<float>(map.MapOneSideCellsCount());
        // Worked out before the setup calls below, since PutOnMap multiplies by it. For 20 cells
        // of 50 metres and a holder 800 units wide it is 0.8, and a point at x = 500 lands at 400.
        uiAndRealMapCorrelation = View().markersHolderTransform->SizeDelta().x / worldWidth;
        SetupPlayerMark();
        SetupOpenCells();
        SetupPointerMarkers();
        SetupTeleportPoints();
        Listen(map.OnChanged, this, &MapViewController::SetupOpenCells);
        Listen(GameModels().pointersModel->OnActivePointersChanged, this, &MapViewController::SetupPointerMarkers);
        Listen(View().OnClick, this, &MapViewController::Close);
        GameModels().gamePauseModel->Pause(Models::GamePauseSource::MapWindow);
    }

    void Hide() override {
        // The popup is a view of its own, and its buttons call back into this controller, so it
        // goes away together with the map.
        buyPopup.Hide();
        GameModels().gamePauseModel->Unpause(Models::GamePauseSource::MapWindow);
    }

    static bool IsOnIsland() { return GameModels().sceneTransitionModel->IsInDefaultScene(); }

    // The world's z becomes the map's y, and height is dropped.
    Vec2 WorldToUIMapPoint(Vec3 position) const { return Vec2(position.x, position.z) * uiAndRealMapCorrelation; }

    void PutOnMap(const Component& mark, Vec3 position) const {
        RectTransform::Of(mark.Owner()).SetAnchoredPosition(WorldToUIMapPoint(position));
    }

    void SetupPlayerMark() {
        const GameObject& player = *GameModels().playerGO;
        RectTransform& mark = *View().playerMark;
        // The grid covers the island, so a position in another scene would mean nothing on it.
        mark.Owner().SetActive(IsOnIsland());
        // The heading on the ground becomes a turn in the plane of the screen, with its sign
        // reversed.
        mark.Owner().SetLocalRotation(AngleAxis(-Yaw(player.Forward()), Axis::Forward));
        PutOnMap(mark, player.Position());
    }

    void SetupOpenCells() {
        const std::vector<bool>& isOpen = GameModels().mapModel->OpenCellsData();
        // One index runs through both lists below, so they must be equally long. When they are
        // not, the fog is left as it was.
        if (isOpen.size() != View().cells.size()) {
            return Log::Error("Error: the number of cells in MapModel and MapView do not match!");
        }
        for (size_t index = 0; index < isOpen.size(); ++index) View().cells[index]->SetEnabled(!isOpen[index]);
    }

    void SetupPointerMarkers() {
        const std::vector<PointerData>& pointers = GameModels().pointersModel->ActivePointerDatas();
        // Off the island the pointers' positions do not belong to this map, so no marker is asked
        // for.
        const size_t count = IsOnIsland() ? pointers.size() : 0;
        ShowClonedRows(View().pointerMarkers, count);
        for (size_t index = 0; index < count; ++index) {
            const PointerMarkerView& marker = *View().pointerMarkers[index];
            marker.iconImage->SetSprite(pointers[index].pointerSettings.icon);
            marker.iconImage->SetColor(pointers[index].pointerSettings.Color);
            PutOnMap(marker, pointers[index].pointerPosition->Position());
        }
    }

    void SetupTeleportPoints() {
        const std::vector<Models::TeleportPoint>& points = GameModels().mapTeleportsModel->TeleportPoints();
        ShowClonedRows(View().teleportPoints, points.size());
        for (size_t index = 0; index < points.size(); ++index) {
            const Models::TeleportPoint& point = points[index];
            const TeleportPointView& widget = *View().teleportPoints[index];
            // A point can be bought once its cell is uncovered. The state is set both ways, so a
            // row used before does not keep its old one.
            widget.Owner().SetActive(GameModels().mapModel->CheckIfPointOnMapOpen(point.position.x, point.position.z));
            widget.pointName->SetText(point.pointName);
            PutOnMap(widget, point.position);
            // A row that is used again would still carry its earlier listener, and one tap would
            // then open the popup more than once.
            widget.button->RemoveAllListeners();
            // The point is captured by value, so the listener does not depend on the model's list.
            widget.button->AddListener(this, [this, point] { ShowBuyTeleportPopup(point); });
        }
    }

    void ShowBuyTeleportPopup(const Models::TeleportPoint& point) {
        const Models::PurchasesModel& purchases = *GameModels().purchasesModel;
        // Shown first, because the texts and buttons below are taken from the view that this
        // opens.
        buyPopup.Show(ViewConfigID::BuyPopup);
        BuyPopupView& popup = *buyPopup.As<BuyPopupView>();
        popup.DescriptionText().SetText(Localize(Tables::UI, "Key_Teleport_Point") + " " + point.pointName);
        popup.OnClose.Add(this, [this] { buyPopup.Hide(); });

        // Copied for the listeners below, which are called after this method has returned and its
        // reference can no longer be relied on.
        const Vec3 position = point.position;
        popup.AdsButton().Owner().SetActive(purchases.IsCanMakePurchase(PurchaseId::TeleportVideo));
        popup.AdsButton().AddListener(this, [this, position] { Buy(PurchaseId::TeleportVideo, position); });
        popup.CoinsPriceText().SetText(std::to_string(purchases.GetPurchase(PurchaseId::TeleportCoins)->coinsPrice));
        // Offered even when the purchase cannot be made, as BuyForCoins then leads to the store
        // instead.
        popup.CoinsButton().Owner().SetActive(true);
        popup.CoinsButton().AddListener(this, [this, position] { BuyForCoins(position); });
    }

    void BuyForCoins(Vec3 position) {
        if (!GameModels().purchasesModel->IsCanMakePurchase(PurchaseId::TeleportCoins))
            return OpenStore(StoreTabs::Coins);
        Buy(PurchaseId::TeleportCoins, position);
    }

    void Buy(PurchaseId id, Vec3 position) {
        const auto finish = [this, position](bool isPaid, const PurchaseReward*) {
            // Without payment the map and the popup stay as they are, and the player can choose
            // again.
            if (!isPaid) return;
            Teleport(position);
            if (View().teleportSound) Engine::Get<Audio>().Play(View().teleportSound);
            // Comes last because the sound above is still read from the view.
            Close();
        };
        GameModels().purchasesModel->MakePurchase(id, {this, finish});
    }

    static void Teleport(Vec3 position) {
        Models::SceneTransitionModel& scenes = *GameModels().sceneTransitionModel;
        // From another scene the position travels with the transition, since the player cannot be
        // placed on the island before it is there.
        if (!IsOnIsland()) return scenes.TransitScene(scenes.DefaultSceneIndex(), position);
        TeleportPlayer(position);
    }

    /// Units of the map for one metre.
    float uiAndRealMapCorrelation = 1;
    ShownView buyPopup;
};

VELDRA_TYPE(TeleportPointView);
VELDRA_TYPE(PointerMarkerView);
VELDRA_TYPE(MapView);
VELDRA_TYPE(MapViewController);

}  // namespace Veldra::Views
