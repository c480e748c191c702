#pragma once

#include "framework/views/views_system.h"

namespace Veldra {
class CraftMachineRecipe;
}

namespace Veldra::Views {

/// What the popup that lists a machine's recipes is shown with.
struct RecipesPopupDataViewController : IDataViewController {
    explicit RecipesPopupDataViewController(std::vector<const CraftMachineRecipe*> recipes)
        : recipes(std::move(recipes)) {}

    std::vector<const CraftMachineRecipe*> recipes;
};

}  // namespace Veldra::Views
