/*
 * Runs the developer window, from the button that opens it to the commands that act directly on
 * the game's models. Show connects the controls and opens the commands tab; SelectTab then brings
 * the chosen tab up to date, and Update keeps the time slider in step with the clock. Values are
 * written to the controls without notifying, so that showing a value does not send it back as a
 * command.
 */
#include "shell/debug/developer_window.h"

#include "framework/purchases/coins_model.h"
#include "framework/views/view_activator.h"
#include "items/inventory/player_inventory.h"
#include "items/item_texts.h"
#include "platform/inventory/inventory.h"
#include "platform/ui/row_cloning.h"
#include "player/damage/player_damageable.h"
#include "player/leveling/leveling.h"
#include "player/movement/player_placement.h"
#include "world/day_night/day_night_cycle_model.h"

namespace Veldra::Views {

class DebugCommandsButtonView : public ClickViewBase {};

class DebugCommandsButtonViewController : public ViewControllerBase<DebugCommandsButtonView> {
    void Show() override {
        Listen(View().OnClick, this, [] { GameViews().Show(ViewConfigID::DebugCommands); });
    }
};

VELDRA_TYPE(DebugCommandsButtonView);
VELDRA_TYPE(DebugCommandsButtonViewController);
VELDRA_TYPE(AddItemEntryView);
VELDRA_TYPE(DebugCommandsView);
VELDRA_TYPE(DebugCommandsViewController);

void AddItemEntryView::Describe(Schema<AddItemEntryView>& schema) {
    schema.Field(VELDRA_MEMBER(AddItemEntryView, iconImage)).Required();
    schema.Field(VELDRA_MEMBER(AddItemEntryView, nameText)).Required();
    schema.Field(VELDRA_MEMBER(AddItemEntryView, Add1Button)).Required();
    schema.Field(VELDRA_MEMBER(AddItemEntryView, Add10Button)).Required();
}

void DebugCommandsView::Describe(Schema<DebugCommandsView>& schema) {
    using V = DebugCommandsView;
    schema.Base<ClosableViewBase>();
    schema.Field(VELDRA_MEMBER(V, commandsButton)).Required();
    schema.Field(VELDRA_MEMBER(V, itemsButton)).Required();
    schema.Field(VELDRA_MEMBER(V, commandsTab)).Required();
    schema.Field(VELDRA_MEMBER(V, itmesTab)).Required();
    schema.Link(VELDRA_MEMBER(V, immunityToggle)).Required();
    schema.Link(VELDRA_MEMBER(V, dayTimeSlider)).Required();
    schema.Field(VELDRA_MEMBER(V, teleporStart)).Required();
    schema.Field(VELDRA_MEMBER(V, teleporMid)).Required();
    schema.Field(VELDRA_MEMBER(V, teleporShip)).Required();
    schema.Field(VELDRA_MEMBER(V, teleporSwamp)).Required();
    schema.Field(VELDRA_MEMBER(V, teleporMine)).Required();
    schema.Field(VELDRA_MEMBER(V, teleporTemple)).Required();
    schema.Field(VELDRA_MEMBER(V, teleporBridge)).Required();
    schema.Field(VELDRA_MEMBER(V, addItemEntryViews)).Required();
    // Exposed to content, where the amount is chosen. The view turns the call into an event, which
    // Show connects to the model.
    schema.Method(VELDRA_MEMBER(V, AddCoins));
    schema.Method(VELDRA_MEMBER(V, AddExperience));
}

void DebugCommandsViewController::Show() {
    Listen(View().OnClose, this, &DebugCommandsViewController::Close);
    Listen(View().commandsButton->Clicks(), this, [this] { SelectTab(Tab::Commands); });
    Listen(View().itemsButton->Clicks(), this, [this] { SelectTab(Tab::Items); });
    // The toggle acts on the player's damageable itself; this controller has no part in the call.
    Listen(View().immunityToggle->OnValueChanged, &PlayerDamageable::OfPlayer(), &PlayerDamageable::SetImmunity);
    Listen(View().OnAddCoins, GameModels().coinsModel.Get(), &Models::CoinsModel::AddCoins);
    Listen(View().OnAddExperience, GameModels().levelingModel.Get(), &Models::LevelingModel::AddExperience);
    Listen(View().dayTimeSlider->OnValueChanged, GameModels().dayNightCycleModel.Get(),
           &Models::DayNightCycleModel::SetTime);
    ConnectTeleports();
    // Comes last and also loads the toggle and the slider with their present values.
    SelectTab(Tab::Commands);
}

void DebugCommandsViewController::Update() {
    // A notifying write would come back through OnValueChanged and set the time anew in every
    // frame.
    if (IsShown()) View().dayTimeSlider->SetValueWithoutNotify(GameModels().dayNightCycleModel->Time());
}

void DebugCommandsViewController::ConnectTeleports() {
    // Absolute positions in the world: if the ground at one of them is reshaped, its entry here
    // has to follow.
    const std::pair<Button*, Vec3> teleports[] = {
        {View().teleporStart, {464.48f, 11.55f, 77.41f}},   {View().teleporMid, {407.77f, 28.67f, 357.55f}},
        {View().teleporShip, {832.86f, 13.29f, 309.72f}},   {View().teleporSwamp, {166.14f, 15.03f, 541.52f}},
        {View().teleporMine, {423.47f, 36.47f, 568.97f}},   {View().teleporTemple, {426.42f, 19.3f, 777.7f}},
        {View().teleporBridge, {854.35f, 34.73f, 609.74f}},
    };
    for (const auto& [button, place] : teleports) {
        // The place is captured by value, since the array is gone by the time a button is clicked.
        // The player ends up with the default rotation, whichever way they faced before.
        Listen(button->OnClick, this, [place] { PlayerLocomotion().SetPositionAndRotation(place, Quat()); });
    }
}

void DebugCommandsViewController::SelectTab(Tab tab) {
    View().commandsButton->SetIsSelected(tab == Tab::Commands);
    View().itemsButton->SetIsSelected(tab == Tab::Items);
    View().commandsTab->SetActive(tab == Tab::Commands);
    View().itmesTab->SetActive(tab == Tab::Items);
    // The controls below belong to the commands tab. They are read again at each switch to it,
    // because immunity also changes outside this window, for instance through a cinematic.
    if (tab == Tab::Items) return FillItems();
    View().immunityToggle->SetIsOnWithoutNotify(PlayerDamageable::OfPlayer().Immunity());
    View().dayTimeSlider->SetValueWithoutNotify(GameModels().dayNightCycleModel->Time());
}

void DebugCommandsViewController::FillItems() {
    const std::vector<const ItemDefinition*> definitions = GameContent().All<ItemDefinition>();
    // Must come before the loop, which counts on one row for each definition: with 40 definitions
    // it reaches index 39.
    ShowClonedRows(View().addItemEntryViews, definitions.size());
    for (size_t i = 0; i < definitions.size(); ++i) {
        const ItemDefinition* definition = definitions[i];
        AddItemEntryView& row = *View().addItemEntryViews[i];
        row.iconImage->SetSprite(definition->Icon());
        row.nameText->SetText(LocalizedItemName(*definition));
        for (const auto& [button, amount] : {std::pair(row.Add1Button, 1), std::pair(row.Add10Button, 10)}) {
            // Rows are used again each time the tab is opened. Without this, listeners would pile
            // up, and on the third visit one click on the button for 10 would add 30.
            button->RemoveAllListeners();
            button->AddListener(
                this, [definition, amount] { PlayerInventory().MainItemCollection().AddItem(*definition, amount); });
        }
    }
}

}  // namespace Veldra::Views

namespace Veldra::Controllers {

class ActivateDebugCommandsButtonController : public ViewActivator<Views::ViewConfigID::DebugCommandsButton> {
    void OnEnable() override {
        // Without the development option the base's own OnEnable is skipped, so this activator
        // does not set about showing the button.
        if (Engine::Current().Options().development) ViewActivator::OnEnable();
    }
};

VELDRA_TYPE(ActivateDebugCommandsButtonController);

}  // namespace Veldra::Controllers
