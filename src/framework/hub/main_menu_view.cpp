#include "framework/hub/main_menu_view.h"

#include "framework/models/game_pause_model.h"
#include "framework/purchases/coins_model.h"
#include "framework/tutorial_model.h"
#include "items/machines/craft_machine.h"
#include "items/machines/craft_machine_models.h"
#include "player/vitals/vitals.h"
#include "world/pet/pet_spawn_controller.h"

namespace Veldra::Views {
namespace {

bool IsTabVisible(MainMenuTabs tab, MainMenuTabs startTab) {
    switch (tab) {
        case MainMenuTabs::Inventory:
        case MainMenuTabs::Craft:
        case MainMenuTabs::Talents:
        case MainMenuTabs::Shop: return true;
        case MainMenuTabs::Quests: return GameModels().TutorialModel->IsTutorialComplete();
        case MainMenuTabs::Pet: return IsPetQuestPassed();
        default: return tab == startTab;
    }
}

/// The view that a tab shows inside the hub.
ViewConfigID ViewOfTab(MainMenuTabs tab) {
    switch (tab) {
        case MainMenuTabs::Inventory: return ViewConfigID::PlayerInventory;
        case MainMenuTabs::Craft: return ViewConfigID::Craft;
        case MainMenuTabs::Talents: return ViewConfigID::PlayerAttributes;
        case MainMenuTabs::Quests: return ViewConfigID::Quests;
        case MainMenuTabs::Loot: return ViewConfigID::LootInventory;
        case MainMenuTabs::CraftMachine: return ViewConfigID::CraftMachine;
        case MainMenuTabs::Pet: return ViewConfigID::Pet;
        default: return ViewConfigID::None;
    }
}

void NameAfterMachine(TabsButtonView& tab) {
    const CraftMachine* machine = GameModels().craftMachineViewModel->CraftMachine();
    tab.SetIcon(machine ? machine->MachineIcon() : nullptr);
    tab.SetText(machine ? Localize(Tables::Other, machine->MachineName()) : "");
}

}  // namespace

VELDRA_TYPE(MainMenuView);
VELDRA_TYPE(MainMenuViewController);

void MainMenuView::Describe(Schema<MainMenuView>& schema) {
    schema.Field(VELDRA_MEMBER(MainMenuView, tabButtons)).Required();
    schema.Field(VELDRA_MEMBER(MainMenuView, subViewsContainer)).Required();
    schema.Field(VELDRA_MEMBER(MainMenuView, coinsText)).Required();
    schema.Method(VELDRA_MEMBER(MainMenuView, Close));
}

void MainMenuViewController::Show() {
    Models::ModelsHolder& models = GameModels();
    Models::MainMenuViewModel* menu = models.mainMenuViewModel;
    for (const auto& [tab, button] : View().TabButtons()) button->AddListener(this, [this, tab] { OpenTab(tab); });
    Listen(View().OnClose, menu, &Models::MainMenuViewModel::Hide);
    Listen(models.playerHealthModel->OnDeath, menu, &Models::MainMenuViewModel::Hide);
    Listen(models.TutorialModel->OnIsTutorialCompleteChanged, this, &MainMenuViewController::ShowQuestsButton);
    Listen(models.coinsModel->OnChanged, this, &MainMenuViewController::ShowCoins);

    for (const auto& [tab, button] : View().TabButtons())
        button->Owner().SetActive(IsTabVisible(tab, menu->StartTab()));
    OpenTab(menu->StartTab());
    ShowCoins();
    models.gamePauseModel->Pause(Models::GamePauseSource::MainMenu);
}

void MainMenuViewController::Hide() {
    for (const auto& [tab, button] : View().TabButtons()) button->RemoveAllListeners();
    openTabView.Hide();
    GameModels().gamePauseModel->Unpause(Models::GamePauseSource::MainMenu);
}

void MainMenuViewController::ShowQuestsButton() {
    const Ref<TabsButtonView>* button = FindIn(View().TabButtons(), MainMenuTabs::Quests);
    if (button) (*button)->Owner().SetActive(GameModels().TutorialModel->IsTutorialComplete());
}

void MainMenuViewController::OpenTab(MainMenuTabs tab) {
    for (const auto& [buttonTab, button] : View().TabButtons()) button->SetIsSelected(buttonTab == tab);
    if (tab == MainMenuTabs::Shop) {
        GameViews().Show(ViewConfigID::Store);
        GameModels().mainMenuViewModel->Hide();
        return;
    }
    openTabView.Hide();
    if (const ViewConfigID id = ViewOfTab(tab); id != ViewConfigID::None)
        openTabView.Show(id, &View().SubViewsContainer());
    if (tab == MainMenuTabs::CraftMachine) NameAfterMachine(*View().TabButtons().at(tab));
}

void MainMenuViewController::ShowCoins() {
    View().CoinsText().SetText(std::to_string(GameModels().coinsModel->Coins()));
}

}  // namespace Veldra::Views

namespace Veldra::Controllers {

VELDRA_TYPE(ActivateMainMenuViewController);

void ActivateMainMenuViewController::OnEnable() {
    Listen(GameModels().mainMenuViewModel->OnShow, this, &ActivateMainMenuViewController::ShowView);
    Listen(GameModels().mainMenuViewModel->OnHide, this, &ActivateMainMenuViewController::HideView);
}

void ActivateMainMenuViewController::ShowView() {
    if (!view) view.Show(Views::ViewConfigID::MainMenu);
}

}  // namespace Veldra::Controllers
