#pragma once

#include "platform/scene/game_object.h"

/// The named events that a character's root object carries.
namespace Veldra::CharacterEvents {

/// The use animation of the held item has reached its moment of use.
inline constexpr EventName<> OnAnimatorItemUse{"OnAnimatorItemUse"};
/// Sent to the character to take its controls away, or to give them back.
inline constexpr EventName<bool> OnEnableGameplayInput{"OnEnableGameplayInput"};

}  // namespace Veldra::CharacterEvents
