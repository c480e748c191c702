#pragma once

#include <string_view>

#include "platform/inventory/inventory.h"

namespace Veldra {

/// The collections of the player's inventory.
namespace PlayerCollections {
inline constexpr std::string_view Default = "Default";
inline constexpr std::string_view EquippedWeapon = "EquippedWeapon";
inline constexpr std::string_view EquippedArmor = "EquippedArmor";
/// Holds the fists.
inline constexpr std::string_view Equippable = "Equippable";
}  // namespace PlayerCollections

Inventory& PlayerInventory();

/// The equipped weapon or tool, or else the fists; none if the player has neither.
const Item* PlayerWeapon();

}  // namespace Veldra
