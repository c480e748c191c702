#pragma once

#include <string_view>

// The names that code and the creatures' behaviour trees share.
namespace Veldra::TreeVariables {

inline constexpr std::string_view TargetObject = "TargetObject";
inline constexpr std::string_view AttackRange = "AttackRange";
inline constexpr std::string_view Attack = "Attack";
inline constexpr std::string_view RunSpeed = "RunSpeed";
inline constexpr std::string_view PatrolRadius = "PatrolRadius";
inline constexpr std::string_view Stuned = "Stuned";
/// The pet's alone.
inline constexpr std::string_view PlayerObject = "PlayerObject";
inline constexpr std::string_view AggressiveOn = "AggressiveOn";
inline constexpr std::string_view KnockedOut = "KnockedOut";

}  // namespace Veldra::TreeVariables

namespace Veldra::TreeEvents {

inline constexpr std::string_view Death = "Death";
inline constexpr std::string_view SpecialAttack = "SpecialAttack";
/// With the attacker's object and its `Target`.
inline constexpr std::string_view TakeDamage = "TakeDamage";
/// With the object and the `Target` of whoever attacked a friend.
inline constexpr std::string_view Help = "Help";
/// From the tree, with its object: the creature is done and can go back to the pool.
inline constexpr std::string_view Disable = "Disable";

}  // namespace Veldra::TreeEvents
