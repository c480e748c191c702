#pragma once

namespace Veldra {
class MainQuestStepData;
}

namespace Veldra::Views {

/// Leads from the hub to where a step can be done: its recipe, the map, the building mode, or just the world.
void GoToStep(const MainQuestStepData& step);

}  // namespace Veldra::Views
