#pragma once

#include <optional>

#include "framework/models/models_holder.h"

namespace Veldra {

enum class MainMenuTabs { Inventory, Craft, Talents, Quests, Loot, CraftMachine, Shop, Pet };
enum class QuestViewTabID { Storyline, Daily, Achievements, Collections };

}  // namespace Veldra

namespace Veldra::Models {

/// Requests to open and close the hub. An open hub does not switch tabs on request: hide it and show it again.
class MainMenuViewModel : public Component {
public:
    void Show(MainMenuTabs tab, std::optional<uint32_t> recipeID = std::nullopt,
              Veldra::QuestViewTabID questTab = Veldra::QuestViewTabID::Storyline);
    void Hide() { OnHide.Raise(); }

    /// These keep the last request.
    MainMenuTabs StartTab() const { return startTab; }
    std::optional<uint32_t> SelectCraftRecipeID() const { return selectCraftRecipeID; }
    void SetSelectCraftRecipeID(std::optional<uint32_t> recipeID) { selectCraftRecipeID = recipeID; }
    Veldra::QuestViewTabID QuestViewTabID() const { return questViewTabID; }
    void SetQuestViewTabID(Veldra::QuestViewTabID questTab) { questViewTabID = questTab; }

    Event<> OnShow;
    Event<> OnHide;

private:
    MainMenuTabs startTab = MainMenuTabs::Inventory;
    std::optional<uint32_t> selectCraftRecipeID;
    Veldra::QuestViewTabID questViewTabID = Veldra::QuestViewTabID::Storyline;
};

}  // namespace Veldra::Models
