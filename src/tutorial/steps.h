#pragma once

#include <memory>
#include <vector>

#include "tutorial/tutorial_step.h"

namespace Veldra::Tutorial {

std::unique_ptr<TutorialStepBase> MakeControllsTutorialStep();
/// All ten, in order.
std::vector<std::unique_ptr<TutorialStepBase>> MakeSteps();

}  // namespace Veldra::Tutorial
