#pragma once

#include <string>

namespace Veldra {

class MainQuestData;

/// " (3/5)".
std::string CountSuffix(int count, int target);
/// The one-line text of the quest's active step, with its count if the target is above 1.
std::string StepLine(const MainQuestData& quest);
/// For a storyline quest, all that has been told so far; for another, the text of the present moment.
std::string QuestText(const MainQuestData& quest);

}  // namespace Veldra
