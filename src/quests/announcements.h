#pragma once

#include <string_view>

namespace Veldra {

class Sprite;

/// A green line on the HUD, and the fanfare.
void AnnounceQuestComplete();
/// The unlock popup with a text of "Other Table", and the fanfare.
void AnnounceUnlock(std::string_view messageKey, const Sprite* icon);

}  // namespace Veldra
