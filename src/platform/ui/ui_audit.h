#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/ui_system.h"

namespace Veldra {

class GameObject;

/// The box of what is drawn on the screen, cut to what its clip lets be seen.
Rect Shown(const UiSystem::Entry& entry);

/// Adds to `painted` where other views and widgets paint over `object` and what is in it, as screen rectangles: what
/// is drawn after it and hides what is below, leaving out backdrops as large as the screen.
void PaintedOver(const GameObject& object, std::vector<Rect>& painted);

/// What a player would frown at in the interface as it stands, one line for each: texts that leave their box or are
/// too small to read, and controls that are off the screen or too small for a finger.
std::vector<std::string> AuditInterface();
/// Texts that another view or widget, drawn later, covers, one line for each.
std::vector<std::string> CoveredTexts();

}  // namespace Veldra
